/*
 * Shows one pattern on the model and lets the next one fall in front of it. ChangeNextCurtain puts
 * the new sprite on the falling child and starts the fall; AfterFrameStep lowers the child, then
 * gives the model the same sprite and lifts the child back up. curIndex already names the new
 * pattern while it falls, so a save made then holds the new one.
 */
#include "items/other/home/CurtainItem.hpp"

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite_renderer.hpp"

namespace {
// The fall takes 1 / 0.25 s.
constexpr float kFallSpeed = 0.25f;
// Just in front of the model's own pattern.
constexpr float kCurtainZ = -0.00001f;

void ShowSprite(host::Transform* on, std::shared_ptr<host::Sprite> sprite) {
    if (auto* renderer = on ? on->getComponent<host::SpriteRenderer>() : nullptr)
        renderer->setSprite(std::move(sprite));
}
}  // namespace

void CurtainItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    curtain = modelTrans ? modelTrans->findChild("Curtain") : nullptr;
    // Must be counted before SetCurtain, which checks the saved index against it.
    if (host::Transform* falling = curtain.get()) curtainAmount = static_cast<int>(falling->childCount());
    VelTransform::SetLocalZ(curtain, kCurtainZ);
    SetCurtain(archiveData ? archiveData->state : 0);
}

std::shared_ptr<host::Sprite> CurtainItem::PatternSprite(int index) const {
    host::Transform* falling = curtain.get();
    if (!falling || index < 0 || index >= curtainAmount) return nullptr;
    auto* renderer = falling->child(static_cast<std::size_t>(index))->getComponent<host::SpriteRenderer>();
    return renderer ? renderer->sprite() : nullptr;
}

void CurtainItem::SetCurtain(int index) {
    // A new item already has index 0, so loading 0 leaves the model's own sprite in place.
    if (index == curIndex) return;
    // A damaged record's index out of range shows the first pattern.
    curIndex = index >= 0 && index < curtainAmount ? index : 0;
    ShowSprite(model.get(), PatternSprite(curIndex));
}

void CurtainItem::ChangeNextCurtain() {
    if (anim != Anim::Static || curtainAmount <= 0) return;
    // With 3 patterns the index runs 0, 1, 2 and back to 0; the check above keeps the divisor from
    // being 0.
    curIndex = (curIndex + 1) % curtainAmount;
    ShowSprite(curtain.get(), PatternSprite(curIndex));
    anim = Anim::Down;
    animTimer = 0.0f;
}

void CurtainItem::AfterFrameStep() {
    if (anim != Anim::Down) return;
    animTimer = std::min(animTimer + kFallSpeed * object().world().time().deltaTime, 1.0f);
    // After 2 s the timer is 0.5 and the pattern hangs halfway, at 4.35.
    VelTransform::SetLocalY(curtain, UP_POSITION + (DOWN_POSITION - UP_POSITION) * animTimer);
    if (animTimer < 1.0f) return;
    ShowSprite(model.get(), PatternSprite(curIndex));
    VelTransform::SetLocalY(curtain, UP_POSITION);
    anim = Anim::Static;
}

void CurtainItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (curIndex != 0) obj.Set(AttributeName::STATE, JsonValue(curIndex));
}
