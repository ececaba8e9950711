#pragma once
// Template names of the town map's decorations that a layout may carry: "MapViewFlyItem" (fields minX,
// maxX, minY, maxY, speedX, speedY) and "MapViewCableCar" (minX, maxX, speed). The other decorations are
// attached by the map's code, by object name.
class MapViewComponentTypes {
  public:
    MapViewComponentTypes() = delete;
    // Registers them with the host's component registry; safe to call more than once.
    static void Register();
};
