// The base item's after-frame step and its move animation: glides to a local point or to a moving
// transform, falls with rebounds, hops and slides. Everything advances by the frame time here, so motion
// has no timers of its own and stops the moment a finger (or another start) sets it to Static.
#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ZAxisConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

// A rebound rises with this share of the landing speed, so about 0.16 of the fall height.
constexpr float REBOUND_SPEED_RATE = 0.4f;
constexpr int MAX_REBOUND_NUM = 6;
// A fall no higher than this ends the rebounds.
constexpr float MIN_REBOUND_HEIGHT = 0.2f;
// A rising phase ends at the top or after this long.
constexpr float MAX_RISE_TIME = 0.5f;
// MoveToTransform takes a quarter of a second.
constexpr float MOVE_TO_TRANS_SPEED = 4.0f;
// Slide distance per squared second.
constexpr float SLIDE_ACC = 4.0f;
// The fall's leftover speed speeds the bobbing up at first and decays by this per second.
constexpr float FLOAT_SPEED_DECAY = 0.5f;
constexpr float WATER_FALL_EFFECT_TIME = 3.0f;

// Exact at both ends, so a glide lands on its point.
host::Vec2 Lerp(host::Vec2 a, host::Vec2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

// A coordinate of a fall under constant acceleration, stopped at the end point in the direction of
// travel; arrived tells whether it got there.
float FallCoordinate(float start, float end, float acc, float t, bool& arrived) {
    const float value = start + 0.5f * acc * t * t;
    arrived = acc >= 0.0f ? value >= end : value <= end;
    return arrived ? end : value;
}

// Static: a floating item bobs; a diving one only when it floats while diving.
void UpdateStaticFloat(BaseItem& item, float dt) {
    if (item.isDiving) {
        if (!item.isDivingFloat) return;
        item.floatValue += dt;
        item.ResetFloatPosition();
        return;
    }
    if (item.floatRange == 0.0f || !item.ParentIsWater()) return;
    if (item.moveYInitV > 1.0f) {
        item.moveYInitV = std::max(item.moveYInitV - FLOAT_SPEED_DECAY * dt, 1.0f);
        item.floatValue += dt * item.moveYInitV;
    } else {
        item.floatValue += dt;
    }
    item.ResetFloatPosition();
}

// Each frame starts from where the item is, so the glide eases out and lands on the point after 1 s.
void UpdateMoveToLocalPoint(BaseItem& item, float dt) {
    item.moveTime += dt;
    item.tempPoint = Lerp(item.object().localPosition().xy(), item.moveEndPoint, item.moveTime);
    item.SetLocalPosition(item.tempPoint.x, item.tempPoint.y);
    if (item.moveTime >= 1.0f) item.moveAnimType = BaseItem::MoveAnimType::Static;
}

void UpdateMoveToTransform(BaseItem& item, float dt) {
    item.moveTime += MOVE_TO_TRANS_SPEED * dt;
    host::Transform* target = item.moveToTrans.get();
    if (!target) {
        item.moveAnimType = BaseItem::MoveAnimType::Static;
        return;
    }
    // Re-read every frame: the target (a hand) may move.
    item.moveEndPoint = target->position().xy();
    const ItemData* row = item.itemData();
    if (item.moveToTransType == BaseItem::MoveToTransType::Hand && row) {
        item.moveEndPoint = item.moveEndPoint + host::Vec2{row->holdX, row->holdY};
    }
    item.tempPoint = Lerp(item.GetPosition().xy(), item.moveEndPoint, item.moveTime);
    item.SetPosition(item.tempPoint.x, item.tempPoint.y);
    if (item.moveTime >= 1.0f) {
        item.moveAnimType = BaseItem::MoveAnimType::Static;
        item.moveToTrans.reset();
    }
}

// The rising phase of a hop or a rebound (y only for a bounce); at the top the item falls back to the
// end point.
void UpdateRise(BaseItem& item, bool moveX) {
    const host::Vec2 end = item.moveEndPoint;
    if (item.accSpeedY <= 0.0f || item.moveYInitV <= 0.0f) {
        if (moveX) {
            item.SetPosition(end.x, end.y);
        } else {
            item.SetPositionY(end.y);
        }
        item.moveAnimType = BaseItem::MoveAnimType::Static;
        return;
    }
    const float t = item.moveTime;
    item.newY = end.y + item.moveYInitV * t - 0.5f * item.accSpeedY * t * t;
    item.isArriveY = t > MAX_RISE_TIME || item.moveYInitV - item.accSpeedY * t <= 0.0f;
    if (moveX) {
        item.SetPosition(end.x, item.newY);
    } else {
        item.SetPositionY(item.newY);
    }
    if (!item.isArriveY) return;
    item.isDown = true;
    item.startMoveY = item.newY;
    item.moveTime = 0.0f;
    item.accSpeedY = -item.accSpeedY;
}

// Only the first landing of a fall is heard: a splash into a water item, else the put-down sound.
void PlayLandSound(BaseItem& item) {
    const BaseItem* parent = item.parentItem.get();
    if (item.inWater && parent && parent->ScriptType() == ItemScriptTypeConst::WATER) {
        if (item.isMuteInWater) return;
        AudioManager::Instance().PlaySound(AudioConst::FALL_INTO_WATER, 0);
        const host::Vec3 pos = item.GetPosition();
        const float y = item.archiveData ? item.archiveData->y : pos.y;
        ItemPop::ShowEffect("efc_water_fall", {pos.x, y, pos.z - ZAxisConst::ITEM_INSIDE_EFC},
                            WATER_FALL_EFFECT_TIME);
        return;
    }
    AudioManager::Instance().PlaySound(AudioConst::PUT_DOWN, 0);
}

void Land(BaseItem& item, float fallTime) {
    if (item.reboundNum == 0) PlayLandSound(item);
    if (item.needRebound && item.reboundNum < MAX_REBOUND_NUM) {
        item.isDown = false;
        if (item.startMoveY - item.newY <= MIN_REBOUND_HEIGHT) {
            item.moveAnimType = BaseItem::MoveAnimType::Static;
            return;
        }
        item.accSpeedX = 0.0f;
        item.reboundNum += 1;
        item.accSpeedY = std::fabs(item.accSpeedY);
        item.moveYInitV = item.accSpeedY * fallTime * REBOUND_SPEED_RATE;
        item.moveTime = 0.0f;
        return;
    }
    item.moveAnimType = BaseItem::MoveAnimType::Static;
    // Water floating starts with this leftover speed.
    item.moveYInitV = std::fabs(item.accSpeedY * fallTime * REBOUND_SPEED_RATE);
    item.FreeFallComplete();
}

void UpdateFreeFall(BaseItem& item, float dt) {
    item.moveTime += dt;
    if (!item.isDown) {
        UpdateRise(item, true);
        return;
    }
    const host::Vec3 pos = item.GetPosition();
    const float t = item.moveTime;
    item.isArriveY = false;
    if (item.accSpeedX == 0.0f) {
        item.isArriveX = true;
        item.newX = pos.x;
    } else {
        item.newX = FallCoordinate(item.startMoveX, item.moveEndPoint.x, item.accSpeedX, t, item.isArriveX);
    }
    if (item.accSpeedY == 0.0f) {
        item.isArriveY = true;
        item.newY = pos.y;
    } else {
        item.newY = FallCoordinate(item.startMoveY, item.moveEndPoint.y, item.accSpeedY, t, item.isArriveY);
    }
    item.SetPosition(item.newX, item.newY);
    if (item.isArriveX && item.isArriveY) Land(item, t);
}

// A bounce moves y only, and is silent.
void UpdateBounce(BaseItem& item, float dt) {
    item.moveTime += dt;
    if (!item.isDown) {
        UpdateRise(item, false);
        return;
    }
    if (item.accSpeedY == 0.0f) {
        item.isArriveY = true;
        item.newY = item.GetPosition().y;
    } else {
        item.newY = FallCoordinate(item.startMoveY, item.moveEndPoint.y, item.accSpeedY, item.moveTime,
                                   item.isArriveY);
    }
    item.SetPositionY(item.newY);
    if (item.isArriveY) item.moveAnimType = BaseItem::MoveAnimType::Static;
}

void UpdateSlide(BaseItem& item, float dt) {
    BaseItem* slope = item.slideItem.get();
    // Without its slope, or moved down to the end height by something else, the slide ends there: an item
    // left sliding would never count as resting.
    if (!slope || item.GetPosition().y <= item.moveEndPoint.y) {
        item.SetPositionY(item.moveEndPoint.y);
        item.moveAnimType = BaseItem::MoveAnimType::Static;
        return;
    }
    item.moveTime += dt;
    if (!item.isArrivePoint) {
        const float step = SLIDE_ACC * item.moveTime * item.moveTime;
        item.newX = item.isSlideLeft ? item.startMoveX - step : item.startMoveX + step;
        item.newY = slope->GetSlideY(item.moveEndPoint, item.newX);
        if (item.newY <= item.moveEndPoint.y) {
            item.moveTime = 0.0f;
            item.isArrivePoint = true;
            item.moveAnimType = BaseItem::MoveAnimType::Static;
        }
    }
    item.SetPosition(item.newX, item.newY);
}
}  // namespace

void BaseItem::AfterFrameStep() {
    if (!archiveData) return;
    LatedUpdateDrag();
    LatedUpdateModelMoveAnim();
    LateUpdateMoveAnim();
    LateUpdateZoomAnim();
    LateUpdateDragMoveAnim();
    LateUpdateRotateAnim();
    LatedUpdateWaterLine();
}

void BaseItem::FreeFallComplete() {}

float BaseItem::GetSlideY(host::Vec2 originalPoint, float curX) {
    return 0.0f;
}

void BaseItem::OnMove() {}

void BaseItem::MoveToLocalPosition(host::Vec2 position) {
    moveEndPoint = position;
    moveAnimType = MoveAnimType::MoveToLocalPoint;
    moveTime = 0.0f;
}

void BaseItem::StartBounce() {
    moveAnimType = MoveAnimType::Bounce;
    moveEndPoint = GetPosition().xy();
    accSpeedY = 10.0f;
    moveYInitV = 5.0f;
    moveTime = 0.0f;
    isDown = false;
}

void BaseItem::StartSlide(host::Vec2 targetPoint, bool slideLeft, BaseItem* slope) {
    moveTime = 0.0f;
    moveAnimType = MoveAnimType::Slide;
    startMoveX = GetPosition().x;
    moveEndPoint = targetPoint;
    isArrivePoint = false;
    isSlideLeft = slideLeft;
    slideItem = slope;
}

void BaseItem::FreeFall(host::Vec2 startPoint, host::Vec2 endPoint, bool rebound) {
    moveAnimType = MoveAnimType::FreeFall;
    isDown = true;
    startMoveX = startPoint.x;
    startMoveY = startPoint.y;
    moveTime = 0.0f;
    reboundNum = 0;
    needRebound = rebound;
    moveEndPoint = endPoint;
    SetArchiveDataPosition(endPoint.x, endPoint.y);
    if (endPoint != startPoint) {
        const host::Vec2 dir = endPoint - startPoint;
        const float length = dir.length();
        accSpeedX = accSpeed * dir.x / length;
        accSpeedY = accSpeed * dir.y / length;
    } else if (rebound) {
        isDown = false;
        accSpeedX = 0.0f;
        accSpeedY = accSpeed;
        moveYInitV = 3.0f;
    }
}

void BaseItem::SetPosition(float x, float y) {
    SetPosition(x, y, object().position().z);
}

void BaseItem::SetPositionX(float x) {
    const host::Vec3 pos = object().position();
    SetPosition(x, pos.y, pos.z);
}

void BaseItem::SetPositionY(float y) {
    const host::Vec3 pos = object().position();
    SetPosition(pos.x, y, pos.z);
}

void BaseItem::SetLocalPosition(float x, float y) {
    object().setLocalPosition({x, y, object().localPosition().z});
}

void BaseItem::SetArchiveDataPosition(float x, float y) {
    if (!archiveData) return;
    archiveData->x = x;
    archiveData->y = y;
}

host::Vec3 BaseItem::GetPosition() const {
    return object().position();
}

void BaseItem::LateUpdateMoveAnim() {
    // A resting item that neither floats nor dives reads nothing past its own fields (the frame's time
    // lies behind its object, which would be one more wait on memory per item).
    if (moveAnimType == MoveAnimType::Static && !isDiving && floatRange == 0.0f) return;
    const float dt = object().world().time().deltaTime;
    switch (moveAnimType) {
        case MoveAnimType::Static:
            UpdateStaticFloat(*this, dt);
            return;
        case MoveAnimType::MoveToLocalPoint:
            UpdateMoveToLocalPoint(*this, dt);
            break;
        case MoveAnimType::MoveToTransform:
            UpdateMoveToTransform(*this, dt);
            break;
        case MoveAnimType::FreeFall:
            UpdateFreeFall(*this, dt);
            break;
        case MoveAnimType::Bounce:
            UpdateBounce(*this, dt);
            break;
        case MoveAnimType::Slide:
            UpdateSlide(*this, dt);
            break;
    }
    OnMove();
}
