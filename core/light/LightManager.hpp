#pragma once
// The scene light: a level between 0 and 1 turned into one global shader colour that the lit sprite
// shaders read.
#include "core/events/Singleton.hpp"
#include "host/render/color.hpp"

class LightManager : public Singleton<LightManager> {
  public:
    // The host's id of the global colour "_SceneLightColor".
    static int sceneLightIndex;

    float sceneLightVal = 0.0f;
    host::Color sceneLightColor{};
    host::Color minSceneLightColor{0.28f, 0.32f, 0.40f, 1.0f};
    host::Color maxSceneLightColor{1.0f, 1.0f, 1.0f, 1.0f};

    LightManager();
    // The level and colour of a light never set.
    void ClearLaunchState() override;

    // Publishes the colour of `val` (held inside [0, 1]) between the two end colours.
    void SetSceneLight(float val);
};
