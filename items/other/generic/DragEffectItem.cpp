/*
 * Switches the drag effect on at press and off at release, after the base class has handled the
 * touch; a missing effect is skipped.
 */
#include "items/other/generic/DragEffectItem.hpp"

#include "core/util/VelTransform.hpp"

void DragEffectItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    if (host::Transform* efc = dragEfc.get()) VelTransform::SetObjectActive(efc, true);
}

void DragEffectItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    if (host::Transform* efc = dragEfc.get()) VelTransform::SetObjectActive(efc, false);
}
