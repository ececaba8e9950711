/*
 * Turns touches on the destination buttons into departures of the car. A press marks the button
 * under the finger, a quick tap on one plays a sound and passes its number to the car's StartMove,
 * and a release clears the marks. The car answers through IsMove, and while that flag is set each
 * frame step turns both tyres.
 */
#include "items/other/vehicles/EstateCarContainerItem.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/vehicles/EstateCarItem.hpp"
#include "items/other/vehicles/PlaceButtons.hpp"

namespace {

constexpr std::size_t SLOT_COUNT = 3;
// Degrees per second of the tyres while the car drives.
constexpr float TYRE_SPEED = 180.0f;

}  // namespace

void EstateCarContainerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        leftTyre = modelTrans->findChild("LeftTyre");
        rightTyre = modelTrans->findChild("RightTyre");
        btns = modelTrans->findChild("Btns");
    }
    PlaceButtons::Init(btns.get());
    LayOutButtons();
}

// Closes the gap left by the button of the current place. In place 2 with children 1, 2, 3 and 4,
// button 2 is hidden and 1, 3 and 4 take the first three positions in that order. Once the slots
// are used up, further buttons stay where they are.
void EstateCarContainerItem::LayOutButtons() {
    host::Transform* parent = btns.get();
    if (!parent) return;
    const std::size_t count = parent->childCount();
    std::vector<host::Vec3> slots;
    // The positions are copied before a button moves; read during the second loop, they would
    // already be changed.
    for (std::size_t i = 0; i < count && i < SLOT_COUNT; ++i)
        slots.push_back(parent->child(i)->localPosition());
    const std::string here = std::to_string(ItemScene().GetMapId());
    std::size_t nextSlot = 0;
    for (std::size_t i = 0; i < count; ++i) {
        host::Object* button = parent->child(i);
        if (button->name() == here) {
            button->setActive(false);
        } else if (nextSlot < slots.size()) {
            button->setLocalPosition(slots[nextSlot++]);
        }
    }
}

void EstateCarContainerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isMove) return;
    // The timer runs downwards, so the angle falls: half a second of driving from 0 gives -90
    // degrees. It is not reset when the car stops, so the tyres go on from the angle they had.
    moveTimer -= object().world().time().deltaTime;
    VelTransform::SetLocalRotationZ(leftTyre.get(), moveTimer * TYRE_SPEED);
    VelTransform::SetLocalRotationZ(rightTyre.get(), moveTimer * TYRE_SPEED);
}

void EstateCarContainerItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    const int place = PressedPlace(touchEventData);
    if (place >= 0) PlaceButtons::Select(btns.get(), place);
}

void EstateCarContainerItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const int place = PressedPlace(touchEventData);
    if (place < 0) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    if (EstateCarItem* car = Car()) car->StartMove(place);
}

void EstateCarContainerItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    PlaceButtons::Select(btns.get(), -1);
}

int EstateCarContainerItem::PressedPlace(const TouchEventData& touchEventData) const {
    return PlaceButtons::PlaceAt(object().world(), touchEventData.curPos, btns.get());
}

EstateCarItem* EstateCarContainerItem::Car() {
    if (!estateCar) {
        // Looked up when first needed and then kept. An item of another type casts to null, and
        // the tap then sends nothing off.
        estateCar =
            dynamic_cast<EstateCarItem*>(ItemScene().GetItemByScriptType(ItemScriptTypeConst::ESTATE_CAR));
    }
    return estateCar.get();
}
