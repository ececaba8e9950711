/*
 * Blends two end colours by a light level and publishes the result to the shaders under an id
 * looked up at construction.
 */
#include "core/light/LightManager.hpp"

#include <algorithm>

#include "host/render/shader.hpp"

int LightManager::sceneLightIndex = -1;

LightManager::LightManager() : Singleton() {
    name = "LightManager";
    sceneLightIndex = host::shaderPropertyId("_SceneLightColor");
}

void LightManager::ClearLaunchState() {
    sceneLightVal = 0.0f;
    sceneLightColor = {};
}

void LightManager::SetSceneLight(float val) {
    // Kept as given: 1.5 stays 1.5 here, while the blend uses 1.
    sceneLightVal = val;
    // A level that is not a number reads as 0.
    const float t = val == val ? std::clamp(val, 0.0f, 1.0f) : 0.0f;
    const host::Color& a = minSceneLightColor;
    const host::Color& b = maxSceneLightColor;
    // With the default end colours, level 0.5 gives red 0.28 + 0.72 * 0.5 = 0.64.
    sceneLightColor = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                       a.a + (b.a - a.a) * t};
    host::setGlobalColor(sceneLightIndex, sceneLightColor);
}
