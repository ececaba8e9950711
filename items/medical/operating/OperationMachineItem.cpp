/*
 * Lets a finger drag the machine's arm sideways and its head up and down. Pole1, Pole2 and Machine
 * hang on one another, so moving Pole1 carries the head along. Each move adds the finger's shift
 * to the current local positions, and the two setters keep them in range, for drags and restored
 * positions alike.
 */
#include "items/medical/operating/OperationMachineItem.hpp"

#include <algorithm>
#include <utility>

#include "core/constants/AttributeName.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// Each part just in front of the one it hangs on.
constexpr float FRONT_Z = -0.00001f;

// Changes only z; x and y stay as the model has them.
void PutInFront(host::Transform* part) {
    if (!part) return;
    const host::Vec3 at = part->localPosition();
    part->setLocalPosition({at.x, at.y, FRONT_Z});
}

}  // namespace

void OperationMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    PutInFront(modelTrans->findChild("Mask"));
    pole1 = modelTrans->findChild("Pole1");
    pole2 = pole1 ? pole1->findChild("Pole2") : nullptr;
    PutInFront(pole2.get());
    machine = pole2 ? pole2->findChild("Machine") : nullptr;
    if (host::Transform* head = machine.get()) {
        PutInFront(head);
        head->setLayer(LayerConst::ITEM_CHECK_AREA);
    }
    // PackData writes state 1 as the mark that positions were saved. With state 0 the model keeps
    // its own layout.
    if (archiveData && archiveData->state != 0) {
        SetPole1Position(archiveData->modelX);
        SetMachinePosition(archiveData->modelY);
    }
}

void OperationMachineItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // Without this the first move would be measured from where the previous drag ended, and the
    // parts would jump.
    lastTouchPoint = touchEventData.curPos;
}

void OperationMachineItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    // A finger going from (2.0, 3.0) to (2.3, 2.9) shifts the arm by 0.3 and the head by -0.1.
    const host::Vec2 move = touchEventData.curPos - lastTouchPoint;
    if (const host::Transform* head = machine.get()) SetMachinePosition(head->localPosition().y + move.y);
    if (const host::Transform* arm = pole1.get()) SetPole1Position(arm->localPosition().x + move.x);
    // Updated even when a part is stopped at its limit, so it follows again as soon as the finger
    // turns back.
    lastTouchPoint = touchEventData.curPos;
}

void OperationMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(1));
    const host::Transform* arm = pole1.get();
    const host::Transform* head = machine.get();
    // A missing part is saved as an end of its range, so the stored numbers are valid positions.
    obj.Set(AttributeName::MODEL_X, JsonValue(arm ? arm->localPosition().x : MIN_POLE_X));
    obj.Set(AttributeName::MODEL_Y, JsonValue(head ? head->localPosition().y : MAX_MACHINE_Y));
}

void OperationMachineItem::SetPole1Position(float val) {
    host::Transform* arm = pole1.get();
    if (arm) arm->setLocalX(std::clamp(val, MIN_POLE_X, MAX_POLE_X));
}

void OperationMachineItem::SetMachinePosition(float val) {
    host::Transform* head = machine.get();
    if (head) head->setLocalY(std::clamp(val, MIN_MACHINE_Y, MAX_MACHINE_Y));
}
