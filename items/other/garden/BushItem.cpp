/*
 * Slides the bush's front and its collider together between local x 0, closed, and the x of
 * "EndPoint", open. ResetState sets the starting pose at once, while a tap starts a slide that
 * AfterFrameStep carries out. Init has to come first, since the open pose is read from endPoint.
 */
#include "items/other/garden/BushItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"

namespace {

constexpr float SLIDE_TIME = 1.0f;

}  // namespace

void BushItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) endPoint = modelTrans->findChild("EndPoint");
}

void BushItem::ResetState() {
    BaseItem::ResetState();
    // With no saved data the bush starts closed. The field starts as Open, so a saved Open changes
    // nothing in SetState and the front stays as built.
    SetState(archiveData ? archiveData->state : static_cast<int>(State::Close));
}

void BushItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    // The timer is a fraction from 0 to 1, not seconds; 0.98 plus a 0.05 step is cut to 1 so the
    // front stops exactly at endX.
    animTimer += object().world().time().deltaTime / SLIDE_TIME;
    if (animTimer >= 1.0f) {
        animTimer = 1.0f;
        isPlayAnim = false;
    }
    SetMaskLocalX(MathUtil::Lerp(startX, endX, animTimer));
}

void BushItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isPlayAnim) return;
    isPlayAnim = true;
    animTimer = 0.0f;
    const bool closing = state == State::Open;
    // State and the children's colliders change when the slide starts, so a save during it stores
    // the pose being moved to, and hidden items stop reacting as soon as closing begins.
    state = closing ? State::Close : State::Open;
    SetChildsColliderEnabled(!closing);
    startX = closing ? OpenX() : 0.0f;
    endX = closing ? 0.0f : OpenX();
    AudioManager::Instance().PlaySound(AudioConst::BUSH_1, 0);
}

void BushItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void BushItem::SetState(int val) {
    if (val == static_cast<int>(state)) return;
    // Any number other than Close counts as open.
    const bool open = val != static_cast<int>(State::Close);
    state = open ? State::Open : State::Close;
    SetChildsColliderEnabled(open);
    SetMaskLocalX(open ? OpenX() : 0.0f);
}

void BushItem::SetMaskLocalX(float val) {
    if (host::Transform* mask = frontMask.get()) {
        host::Vec3 local = mask->localPosition();
        local.x = val;
        mask->setLocalPosition(local);
    }
    if (host::BoxCollider* box = coll.get()) {
        host::Vec2 offset = box->offset();
        offset.x = val;
        box->setOffset(offset);
    }
}

float BushItem::OpenX() const {
    // Without an end point the open and closed places are both 0 and the front does not move.
    const host::Transform* point = endPoint.get();
    return point ? point->localPosition().x : 0.0f;
}
