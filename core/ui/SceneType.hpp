#pragma once
// The screens and places the controller switches between; events that ask for a change carry one as an int.
enum class SceneType : int {
    MAIN_VIEW = 0,
    MAP_VIEW = 20,
    SCENE_1 = 1,
    SCENE_2 = 2,
    SCENE_3 = 3,
    SCENE_4 = 4,
    SCENE_5 = 5,
    SCENE_6 = 6,
};

// The place id (1 to 6) of a place, 0 for the title screen and the town map.
constexpr int PlaceIdOf(SceneType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 6 ? value : 0;
}

// Whether an int from an event names one of the screens or places.
constexpr bool IsSceneType(int value) {
    return value == 0 || value == 20 || (value >= 1 && value <= 6);
}
