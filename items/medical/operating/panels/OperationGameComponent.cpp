#include "items/medical/operating/panels/OperationGameComponent.hpp"

#include <algorithm>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/EffectManager.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/OperationDisplayerItem.hpp"
#include "items/medical/operating/panels/PanelTouch.hpp"

namespace Operation {

void OperationGameComponent::onCreate() {
    btnBack = object().findChild("BtnBack");
    SetUp();
}

void OperationGameComponent::PlayCompleteEfc(host::Vec3 pos) {
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    // Effects whose time ran out went back to the pool by themselves: forget them, so the list stays short.
    std::erase_if(efcs, [](const SpawnHandle& efc) { return !efc; });
    SpawnHandle efc =
        EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + EffectConst::BLINK_1,
                                             {pos.x, pos.y, pos.z - 0.00001f}, EFFECT_SECONDS);
    host::Transform* shown = efc.get();
    if (!shown) return;
    shown->setParent(&object(), true);
    efcs.push_back(efc);
}

void OperationGameComponent::CleanUp() {
    for (const SpawnHandle& efc : efcs) {
        host::Transform* shown = efc.get();
        // An effect going down with its panel is gone from the pool already; a stale handle (the effect ran
        // out and now serves someone else) reads as absent.
        if (shown && !shown->destroying()) GamePoolManager::Instance().Despawn(efc);
    }
    efcs.clear();
}

host::Object* OperationGameComponent::BeginPress(const TouchEventData& touch) {
    OperationDisplayerItem* screen = displayer.get();
    if (!screen) return nullptr;
    host::Object* hit = PressedAt(touch.curPos);
    if (!hit || hit != btnBack.get()) return hit;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    screen->ChangeType(OperationDisplayerItem::Type::Main);
    return nullptr;
}

host::Vec2 OperationGameComponent::FingerMove(const TouchEventData& touch, const host::Object* space) const {
    return LocalMove(space, lastTouchPoint, touch.curPos);
}

void OperationGameComponent::StoreTouchPoint(const TouchEventData& touch) {
    lastTouchPoint = touch.curPos;
}

}  // namespace Operation
