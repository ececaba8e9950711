#pragma once
// One place: its id (1 to 6), its two light values (never read) and the camera x at which it opens when it
// has no saved camera position.
struct MapData {
    int id = 0;
    float basicLight = 0.0f;
    float sunLight = 0.0f;
    float cameraX = 0.0f;
};
