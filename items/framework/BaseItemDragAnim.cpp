// The base item's drag animations: following the finger, the pick-up zoom and lift, the turn to the drag
// or resting angle, and the model offset that makes a lying item turn about its end. The after-frame step
// advances them by the frame time.
#include <algorithm>
#include <cmath>

#include "core/constants/ZAxisConst.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

// Share of the distance to the finger covered per second.
constexpr float DRAG_FOLLOW_SPEED = 20.0f;
// A picked-up item grows by this share of its scale.
constexpr float ZOOM_RATE = 0.12f;
constexpr int MAX_DRAG_INDEX = 100;
// Share of the angle left covered per second, and the distance at which a turn snaps to its end.
constexpr float ROTATE_SPEED = 10.0f;
constexpr float ROTATE_END_DISTANCE = 0.4f;
// Model offset speed in local units per second.
constexpr float MODEL_MOVE_SPEED = 4.0f;
// Beyond these angles an item lies and turns about one end of its collider.
constexpr float LIE_ANGLE = 60.0f;
constexpr int LIE_RIGHT_ANGLE = 61;

}  // namespace

void BaseItem::LatedUpdateDrag() {
    if (!isDrag || isInSBArea) return;
    if (!parentItem) {
        const float t = std::min(DRAG_FOLLOW_SPEED * object().world().time().deltaTime, 1.0f);
        const host::Vec3 pos = GetPosition();
        const host::Vec2 target = dragPosition + dragDifVal;
        // The item dragged last is nearest.
        SetPosition(MathUtil::Lerp(pos.x, target.x, t), MathUtil::Lerp(pos.y, target.y, t),
                    ZAxisConst::DRAG_ITEM - ZAxisConst::DRAG_ITEM_GAP * static_cast<float>(dragIndex));
    }
    OnMove();
}

int BaseItem::GenarateDragIndex() {
    globalDragIndex += 1;
    if (globalDragIndex > MAX_DRAG_INDEX) globalDragIndex = 1;
    return globalDragIndex;
}

void BaseItem::ZoomIn() {
    if (zoomAnimType != ZoomAnimType::ZoomIn) zoomAnimType = ZoomAnimType::ZoomIn;
}

void BaseItem::ZoomOut() {
    if (zoomAnimType != ZoomAnimType::ZoomOut) zoomAnimType = ZoomAnimType::ZoomOut;
}

void BaseItem::LateUpdateZoomAnim() {
    if (zoomAnimType == ZoomAnimType::Static) return;
    const float dt = object().world().time().deltaTime;
    // zoomTime is never reset, so a zoom reversed half-way continues from its current size.
    if (zoomAnimType == ZoomAnimType::ZoomIn) {
        zoomTime += dt;
        if (zoomTime >= MAX_ZOOM_TIME) {
            zoomTime = MAX_ZOOM_TIME;
            zoomAnimType = ZoomAnimType::Static;
        }
    } else {
        zoomTime -= dt;
        if (zoomTime <= 0.0f) {
            zoomTime = 0.0f;
            zoomAnimType = ZoomAnimType::Static;
        }
    }
    const ItemData* row = itemData();
    const float scale = row ? row->scale : 1.0f;
    zoomSize = scale * (1.0f + ZOOM_RATE * zoomTime / MAX_ZOOM_TIME);
    SetLocalScale(host::Vec3{zoomSize, zoomSize, 1.0f});
}

void BaseItem::MoveUp() {
    const ItemData* row = itemData();
    const bool hasOffset = row && (row->dragX > 0.0f || row->dragY > 0.0f);
    if (!hasOffset && originalDifValX == 0.0f) return;
    dragMoveAnimType = DragMoveAnimType::MoveUp;
    dragMoveUpTime = 0.0f;
}

void BaseItem::LateUpdateDragMoveAnim() {
    if (dragMoveAnimType != DragMoveAnimType::MoveUp) return;
    dragMoveUpTime += object().world().time().deltaTime;
    if (dragMoveUpTime >= DRAG_MOVE_UP_ANIM_TIME) {
        dragMoveUpTime = DRAG_MOVE_UP_ANIM_TIME;
        dragMoveAnimType = DragMoveAnimType::Static;
    }
    const float p = dragMoveUpTime / DRAG_MOVE_UP_ANIM_TIME;
    dragMoveUpTimePercent = p;
    // Written back, so the pick-up offset shrinks each frame and reaches 0 with the lift.
    originalDifValX = MathUtil::Lerp(originalDifValX, 0.0f, p);
    const ItemData* row = itemData();
    const float dragX = row ? row->dragX : 0.0f;
    const float dragY = row ? row->dragY : 0.0f;
    dragDifVal = {originalDifValX + dragX * p, originalDifValY + dragY * p};
}

void BaseItem::RotateToAngle(float angle) {
    targetAngle = angle;
    curAngle = object().localRotation();
    rotateAnimType = curAngle != targetAngle ? RotateAnimType::Rotation : RotateAnimType::Static;
}

void BaseItem::LateUpdateRotateAnim() {
    if (rotateAnimType != RotateAnimType::Rotation) return;
    angleDif = std::fabs(curAngle - targetAngle);
    const float distance = angleDif > 180.0f ? std::fabs(angleDif - 360.0f) : angleDif;
    if (distance < ROTATE_END_DISTANCE) {
        rotateAnimType = RotateAnimType::Static;
        curAngle = targetAngle;
    } else {
        curAngle =
            MathUtil::LerpAngle(curAngle, targetAngle, ROTATE_SPEED * object().world().time().deltaTime);
    }
    SetLocalRotation(0.0f, 0.0f, curAngle);
}

void BaseItem::PlayDragRotateAnim(bool isBack) {
    const ItemData* row = itemData();
    const float angle =
        isBack ? static_cast<float>(CalculateAngle()) : static_cast<float>(row ? row->dragAngle : 0);
    RotateToAngle(angle);
    if (!coll) return;
    if (angle > LIE_ANGLE) {
        CalculateModelOffset(true);
    } else if (angle < -LIE_ANGLE) {
        CalculateModelOffset(false);
    } else {
        targetModelOffsetX = originalModelOffsetX;
        targetModelOffsetY = originalModelOffsetY;
    }
}

void BaseItem::CalculateModelOffset(bool isLeft) {
    const host::BoxCollider* box = coll.get();
    // Without a collider there is no end to turn about: the picture stays where it is.
    if (!box) return;
    targetModelOffsetY = 0.0f;
    targetModelOffsetX = box->size().x * (isLeft ? 0.5f : -0.5f) - box->offset().x;
}

void BaseItem::LatedUpdateModelMoveAnim() {
    if (curModelOffsetX == targetModelOffsetX && curModelOffsetY == targetModelOffsetY) return;
    const float step = MODEL_MOVE_SPEED * object().world().time().deltaTime;
    curModelOffsetX = MathUtil::MoveTowards(curModelOffsetX, targetModelOffsetX, step);
    curModelOffsetY = MathUtil::MoveTowards(curModelOffsetY, targetModelOffsetY, step);
    if (host::Transform* modelTrans = model.get()) {
        const host::Vec3 local = modelTrans->localPosition();
        modelTrans->setLocalPosition({curModelOffsetX, curModelOffsetY, local.z});
    }
}

void BaseItem::ResetAngle() {
    const int angle = CalculateAngle();
    SetLocalRotation(0.0f, 0.0f, static_cast<float>(angle));
    if (!coll || (angle < LIE_RIGHT_ANGLE && angle >= -static_cast<int>(LIE_ANGLE))) return;
    CalculateModelOffset(angle >= LIE_RIGHT_ANGLE);
    curModelOffsetX = targetModelOffsetX;
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalX(curModelOffsetX);
}

host::Vec3 BaseItem::GetLocalRotation() const {
    return {0.0f, 0.0f, object().localRotation()};
}

void BaseItem::SetLocalRotation(float x, float y, float z) {
    object().setLocalRotation(z);
}

host::Vec3 BaseItem::GetRotation() const {
    return {0.0f, 0.0f, object().rotation()};
}

void BaseItem::SetRotation(float x, float y, float z) {
    object().setRotation(z);
}
