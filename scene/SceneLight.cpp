// The place light: the lamps that are on, the place's basic light and its sun light by the sun's share;
// the night sky that the sun's state brings.
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/light/LightManager.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"
#include "scene/Scene.hpp"

void Scene::OpenLamp(std::uint32_t index, float value) {
    openLamps.Open(index, value);
    UpdateLight();
}

void Scene::CloseLamp(std::uint32_t index) {
    if (openLamps.Close(index)) UpdateLight();
}

void Scene::UpdateLight() {
    lampLight = openLamps.Sum();
    ResetLight();
}

void Scene::ResetLight() {
    // The light service holds the level inside 0..1.
    light->SetSceneLight(lampLight + (mapData.basicLight + mapData.sunLight * sunPercent));
}

void Scene::ChangeSunLight(float value) {
    sunPercent = value;
    ResetLight();
    auto* stars = dynamic_cast<IStarItem*>(star.get());
    if (value >= 1.0f && stars) stars->SetStarVisible(false);
}

void Scene::ChangeSunState(bool isSun) {
    SetSunMoonEnviroment(isSun);
}

void Scene::SetSunMoonEnviroment(bool isSun) {
    auto* stars = dynamic_cast<IStarItem*>(star.get());
    if (isSun || !stars) return;
    stars->InitStars();
    stars->SetStarVisible(true);
}

void Scene::FindSky() {
    sun = GetItemByScriptType(ItemScriptTypeConst::SUN);
    star = GetItemByScriptType(ItemScriptTypeConst::STAR);
    const float width = GetMapBorder();
    if (auto* sunItem = dynamic_cast<ISunItem*>(sun.get())) sunItem->InitWidth(width);
    if (auto* stars = dynamic_cast<IStarItem*>(star.get())) stars->InitWidth(width);
}

void Scene::InitSunLight() {
    FindSky();
    const auto* sunItem = dynamic_cast<const ISunItem*>(sun.get());
    if (!sunItem || !sunItem->IsMoon()) {
        ChangeSunLight(1.0f);
        return;
    }
    ChangeSunLight(0.0f);
    SetSunMoonEnviroment(false);
}
