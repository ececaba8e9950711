// The base item's touch operations. The drag start, the finger follow and the release with its drop
// resolution are filled in by the touch and drag work; until then a press only plays the press sound.
#include "items/framework/BaseItem.hpp"
#include "items/framework/TouchEventData.hpp"

bool BaseItem::CanTouch() {
    const ItemData* row = itemData();
    return row && (row->canDrag || row->canTouch);
}

void BaseItem::TouchDown(TouchEventData& touchEventData) {
    PlayClickSound();
}
void BaseItem::TouchMove(TouchEventData& touchEventData) {}
void BaseItem::TriggerTouchUpEvent() {}
void BaseItem::TouchUp(TouchEventData& touchEventData) {}
void BaseItem::QuicklyTouch(TouchEventData& touchEventData) {
    PlayQuicklyClickSound();
}
void BaseItem::DoubleTouch(TouchEventData& touchEventData) {}
void BaseItem::TouchUpOnSameItem(TouchEventData& touchEventData) {}
