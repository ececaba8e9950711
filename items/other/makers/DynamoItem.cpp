/*
 * Finger movement around the wheel becomes a target angle, which the frame step then chases at a
 * limited speed. The touch handlers never rotate the wheel themselves. The degrees it moved in a
 * frame, difVal, drive both the pointer's wag and the colour blend, so a finger held still lets
 * the pointer settle and leaves the colour as it is. The liquid sprite holds the current colour,
 * and GetBodyColor reads it back from there.
 */
#include "items/other/makers/DynamoItem.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// The wheel follows the finger at up to one turn a second.
constexpr float WHEEL_SPEED = 360.0f;
constexpr float POINTER_GAIN = 10.0f;
constexpr float POINTER_MAX_SPEED = 50.0f;
constexpr float POINTER_SETTLE_SPEED = 30.0f;
constexpr float MIN_WAIT = 0.8f;
constexpr float MAX_WAIT = 1.5f;
// Degrees a frame that count towards the blend, and how slowly it goes.
constexpr float LIQUID_MAX_TURN = 5.0f;
constexpr float LIQUID_SLOWNESS = 10.0f;

// The cast cuts off the fraction: 82 to 255 at t 0.5 is 168.5 and is stored as 168. Blend keeps t
// within 0 to 1, without which the result could leave the range of a byte.
std::uint8_t BlendByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
}

Color32 Blend(Color32 a, Color32 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {BlendByte(a.r, b.r, t), BlendByte(a.g, b.g, t), BlendByte(a.b, b.b, t), BlendByte(a.a, b.a, t)};
}

}  // namespace

void DynamoItem::Init(std::shared_ptr<ItemArchiveData> data) {
    WaterDispenserItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    wheel = modelTrans ? modelTrans->findChild("Wheel") : nullptr;
    pointer = modelTrans ? modelTrans->findChild("Pointer") : nullptr;
    host::Transform* liquid = modelTrans ? modelTrans->findChild("Liquid") : nullptr;
    liquidSprite = liquid ? liquid->getComponent<host::SpriteRenderer>() : nullptr;
    // The wheel rests where it was drawn, so the first turn does not jump.
    if (host::Transform* wheelTrans = wheel.get()) curVal = targetVal = wheelTrans->localRotation();
    if (host::SpriteRenderer* sprite = liquidSprite.get())
        VelTransform::SetSpriteColor(waterSprite.get(), sprite->color32());
}

// The arc cosine covers only 0 to 180, so a point below the centre is mirrored: straight down has
// a dot of 0, which gives 90 and then 360 - 90 = 270. A point exactly on the centre has no
// direction and gives 0. The clamp stops rounding from taking the dot past 1, where acos returns
// NaN.
float DynamoItem::CalAngle(host::Vec2 pos) const {
    host::Transform* wheelTrans = wheel.get();
    const host::Vec2 centre = wheelTrans ? wheelTrans->position().xy() : GetPosition().xy();
    const host::Vec2 v{pos.x - centre.x, pos.y - centre.y};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 0.0f) return 0.0f;
    const float dot = std::clamp((v.x * angleDir.x + v.y * angleDir.y) / length, -1.0f, 1.0f);
    const float a = std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
    return pos.y < centre.y ? 360.0f - a : a;
}

void DynamoItem::ResetParam() {
    pointerTimer = 0.0f;
    waitTimer = host::random().range(MIN_WAIT, MAX_WAIT);
}

void DynamoItem::TouchDown(TouchEventData& touchEventData) {
    WaterDispenserItem::TouchDown(touchEventData);
    // Moves are measured from where the finger landed, so the wheel does not jump to meet it.
    lastTouchAngle = CalAngle(touchEventData.curPos);
    ResetParam();
    PlayDragEffect(-0.0004f, 0);
    PlayDragSound();
}

void DynamoItem::TouchMove(TouchEventData& touchEventData) {
    WaterDispenserItem::TouchMove(touchEventData);
    touchAngle = CalAngle(touchEventData.curPos);
    const float wheelAngle = wheel ? wheel->localRotation() : curVal;
    // The step is added to the wheel's present rotation, not to the old target, so any part of an
    // earlier move still to be covered is dropped.
    targetVal = wheelAngle + touchAngle - lastTouchAngle;
    lastTouchAngle = touchAngle;
}

void DynamoItem::TouchUp(TouchEventData& touchEventData) {
    WaterDispenserItem::TouchUp(touchEventData);
    StopDragEffect();
    StopDragSound();
}

void DynamoItem::AfterFrameStep() {
    WaterDispenserItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (curVal != targetVal) {
        Turn(dt);
        // While the wheel moves, Turn owns the pointer; settling it in the same frame would pull
        // against the wag.
        if (difVal > 0.0f) return;
    } else {
        difVal = 0.0f;
    }
    if (curPointerAngle != 0.0f)
        SetPointerAngle(MathUtil::MoveTowards(curPointerAngle, 0.0f, POINTER_SETTLE_SPEED * dt));
}

void DynamoItem::Turn(float dt) {
    const float before = curVal;
    SetWheelAngle(MathUtil::MoveTowardsAngle(curVal, targetVal, WHEEL_SPEED * dt));
    difVal = std::abs(curVal - before);
    if (difVal <= 0.0f) return;
    pointerTimer += dt;
    if (pointerTimer > waitTimer) {
        ResetParam();
        pointerMoveLeft = !pointerMoveLeft;
    }
    // In a frame of 0.02 s at full speed the wheel moves 7.2 degrees; 7.2 * 10 = 72 is capped at
    // 50, and the pointer moves 50 * 0.02 = 1 degree.
    const float swing = std::clamp(difVal * POINTER_GAIN, 0.0f, POINTER_MAX_SPEED) * dt;
    SetPointerAngle(std::clamp(curPointerAngle + (pointerMoveLeft ? -swing : swing), MIN_ANGLE, MAX_ANGLE));
    // From 5 degrees a frame upwards the timer gains half of dt, so one blend takes 2 seconds of
    // turning.
    liquidTimer += dt * std::clamp(difVal, 0.0f, LIQUID_MAX_TURN) / LIQUID_SLOWNESS;
    SetLiquidColor(Blend(GetStartColor(), GetEndColor(), liquidTimer));
    // The colour just set is already the end colour, and that is the start colour of the next
    // pair, so the change of index does not show.
    if (liquidTimer >= 1.0f) {
        liquidTimer = 0.0f;
        ++liquidColorIndex;
    }
}

void DynamoItem::SetLiquidColor(Color32 color) {
    const host::Color32 c{color.r, color.g, color.b, color.a};
    VelTransform::SetSpriteColor(liquidSprite.get(), c);
    VelTransform::SetSpriteColor(waterSprite.get(), c);
}

Color32 DynamoItem::GetStartColor() {
    if (liquidColorIndex >= static_cast<int>(colors.size())) liquidColorIndex = 0;
    return colors[static_cast<std::size_t>(liquidColorIndex)];
}

Color32 DynamoItem::GetEndColor() const {
    // Turn passes both colours as arguments to one call, and C++ leaves open which is worked out
    // first. The modulo makes either order right: an index of 6 gives 7 % 6 = 1, the same as the
    // index 0 that GetStartColor resets it to.
    return colors[static_cast<std::size_t>(liquidColorIndex + 1) % colors.size()];
}

Color32 DynamoItem::GetBodyColor() {
    host::SpriteRenderer* sprite = liquidSprite.get();
    if (!sprite) return WaterDispenserItem::GetBodyColor();
    const host::Color32 c = sprite->color32();
    return {c.r, c.g, c.b, c.a};
}

void DynamoItem::SetWheelAngle(float angle) {
    curVal = angle;
    if (host::Transform* wheelTrans = wheel.get()) wheelTrans->setLocalRotation(angle);
}

void DynamoItem::SetPointerAngle(float angle) {
    curPointerAngle = angle;
    if (host::Transform* pointerTrans = pointer.get()) pointerTrans->setLocalRotation(angle);
}
