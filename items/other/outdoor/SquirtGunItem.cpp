/*
 * Switches the drag effect's object on at the press and off at the release, in both cases after
 * the rope item has done its own handling.
 */
#include "items/other/outdoor/SquirtGunItem.hpp"

#include "core/util/VelTransform.hpp"

void SquirtGunItem::TouchDown(TouchEventData& touchEventData) {
    LinkRopeItem::TouchDown(touchEventData);
    if (host::Transform* spray = dragEfc.get()) VelTransform::SetObjectActive(spray, true);
}

void SquirtGunItem::TouchUp(TouchEventData& touchEventData) {
    LinkRopeItem::TouchUp(touchEventData);
    if (host::Transform* spray = dragEfc.get()) VelTransform::SetObjectActive(spray, false);
}
