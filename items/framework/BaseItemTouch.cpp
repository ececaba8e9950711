// The base item's touch operations: the press with the start of a drag, the finger moves with the flip,
// and the release with its double and quick touch tests and the hand-over to drop resolution.
#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// A release this soon after the previous one is a double touch; a press this short is a quick touch.
constexpr float DOUBLE_TOUCH_TIME = 0.2f;
constexpr float QUICKLY_TOUCH_TIME = 0.1f;
// A finger step this long in x within one move turns a flippable item round.
constexpr float FLIP_STEP = 0.2f;
// Local z of the drag effect in front of the item's sprites.
constexpr float DRAG_EFFECT_Z = -0.0004f;

// Real time, not scaled game time: a slowed frame must not turn a tap into a hold.
float Now(const BaseItem& item) {
    return static_cast<float>(item.object().world().time().realtimeSinceStartup);
}

}  // namespace

bool BaseItem::CanTouch() {
    const ItemData* row = itemData();
    return row && (row->canDrag || row->canTouch);
}

void BaseItem::TouchDown(TouchEventData& touchEventData) {
    touchDownTime = Now(*this);
    if (!archiveData) return;
    const ItemData* row = itemData();
    const bool canDrag = row && row->canDrag;
    ClearColls();
    // Only an item that is picked up stops: a touch-only item pressed while falling falls on.
    if (canDrag) moveAnimType = MoveAnimType::Static;
    PlayClickSound();
    if (!canDrag) return;

    isDrag = true;
    if (BaseItem* parent = parentItem.get()) parent->ReleaseAttachItem(this);
    ResetComponentState();
    InWater(false, 0.0f, true);
    forceStand = false;
    isInSBArea = touchEventData.inSBArea;
    dragIndex = GenarateDragIndex();
    SetComponentTriggerEnabled(true);
    // A trigger reports the contacts the drop is resolved from.
    SetCollilderTriggerEnabled(true);

    const host::Vec3 pos = GetPosition();
    lastTouchPoint = touchEventData.curPos;
    dragDifVal = host::Vec2{pos.x, pos.y} - touchEventData.curPos;
    originalDifValX = dragDifVal.x;
    originalDifValY = dragDifVal.y;
    dragPosition = touchEventData.curPos;

    ZoomIn();
    MoveUp();
    PlayDragRotateAnim(false);
    PlayDragEffect(DRAG_EFFECT_Z, 0);
    PlayDragSound();
    AudioManager::Instance().PlaySound(AudioConst::DRAG, 0);
}

void BaseItem::TouchMove(TouchEventData& touchEventData) {
    isInSBArea = touchEventData.inSBArea;
    if (isInSBArea || !isDrag) return;
    const ItemData* row = itemData();
    if (row && row->canFlip) {
        moveSpeedX = lastTouchPoint.x - touchEventData.curPos.x;
        if (moveSpeedX > FLIP_STEP) {
            FlipHorizontal(false);
        } else if (moveSpeedX < -FLIP_STEP) {
            FlipHorizontal(true);
        }
        lastTouchPoint = touchEventData.curPos;
    }
    dragPosition = touchEventData.curPos;
}

void BaseItem::TriggerTouchUpEvent() {}

void BaseItem::TouchUp(TouchEventData& touchEventData) {
    const float now = Now(*this);
    // Both tests read the times as they were before this release; both may fire.
    const bool doubleTouch = now - lastTouchUpTime < DOUBLE_TOUCH_TIME;
    const bool quickTouch = now - touchDownTime < QUICKLY_TOUCH_TIME;
    if (doubleTouch) DoubleTouch(touchEventData);
    if (quickTouch) QuicklyTouch(touchEventData);
    lastTouchUpTime = now;

    if (isDrag) {
        isDrag = false;
        ZoomOut();
        // Over the storage box the box takes the item (the touch routing hands it over).
        if (!touchEventData.inSBArea) {
            SortCollList(itemColls);
            SortCollList(itemCompColls);
            SortCollList(platformColls);
            CheckColls();
        }
        if (!isDestroy) PlayDragRotateAnim(true);
        SetComponentTriggerEnabled(false);
        SetCollilderTriggerEnabled(false);
        if (depthSystem) depthSystem->SortBaseNode();
        StopDragEffect();
        StopDragSound();
    }
    ClearColls();
}

void BaseItem::QuicklyTouch(TouchEventData& touchEventData) {
    PlayQuicklyClickSound();
}
void BaseItem::DoubleTouch(TouchEventData& touchEventData) {}
void BaseItem::TouchUpOnSameItem(TouchEventData& touchEventData) {}
