/*
 * Slides a telescope between two heights, 0 and difY above its starting place. A tap sets the
 * start, the goal and the new state; the frame step then moves the parts until the timer reaches
 * 1. Init must record the resting heights first, since SetTelescopeY adds its offset to them.
 */
#include "items/other/outdoor/TelescopeBItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"

namespace {

constexpr const char* SOUND_TELESCOPE = "sound_telescope_1";

void SetLocalY(host::Transform* trans, float y) {
    if (!trans) return;
    host::Vec3 local = trans->localPosition();
    local.y = y;
    trans->setLocalPosition(local);
}

}  // namespace

void TelescopeBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (modelTrans) {
        originalY = modelTrans->localPosition().y;
        pole = modelTrans->findChild("Pole");
    }
    if (host::Transform* p = pole.get()) originalPoleY = p->localPosition().y;
    // A missing archive or a saved value other than Up gives Down, which is how the model already
    // stands.
    state = archiveData && archiveData->state == static_cast<int>(State::Up) ? State::Up : State::Down;
    if (state == State::Up) SetTelescopeY(difY);
}

void TelescopeBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    // Capped at 1 so that the last step lands on the goal. Halfway through extending, the offset
    // is 0.4 * 0.5 = 0.2.
    animTimer = std::min(animTimer + object().world().time().deltaTime, 1.0f);
    SetTelescopeY(MathUtil::Lerp(curTelescopeY, targetTelescopeY, animTimer));
    if (animTimer >= 1.0f) isPlayAnim = false;
}

void TelescopeBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Taps during a slide are dropped, so a slide starts from one of the two ends.
    if (isPlayAnim) return;
    isPlayAnim = true;
    animTimer = 0.0f;
    const bool lowering = state == State::Up;
    curTelescopeY = lowering ? difY : 0.0f;
    targetTelescopeY = lowering ? 0.0f : difY;
    // Changed at the tap, not at the end of the slide: a save made midway stores the position it
    // is heading for.
    state = lowering ? State::Down : State::Up;
    AudioManager::Instance().PlaySound(SOUND_TELESCOPE, 0);
}

void TelescopeBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void TelescopeBItem::SetTelescopeY(float val) {
    SetLocalY(model.get(), originalY + val);
    // The pole moves along with its parent, so the opposite offset cancels the body's movement.
    SetLocalY(pole.get(), originalPoleY - val);
}
