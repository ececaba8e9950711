/*
 * Pairs a model's door colliders with the child shapes for both door states. Find must run before
 * TakeOpen or TakeClose, which only pass the stored handles on; DoubleDoorCabinetItem does so
 * ahead of its container's Init.
 */
#include "items/other/doors/DoorBoxes.hpp"

#include <vector>

#include "core/base/Trace.hpp"
#include "items/framework/ColliderFromChild.hpp"

void DoorBoxes::Find(host::Transform* model, std::string_view errorText) {
    if (!model) {
        Trace::LogError(errorText, "Model");
        return;
    }
    std::vector<host::BoxCollider*> boxes;
    model->getComponents(boxes);
    if (boxes.size() >= 2) {
        // Component order decides the sides: the first box is taken as the left door.
        leftDoorBox = boxes[0];
        rightDoorBox = boxes[1];
    } else {
        Trace::LogError(errorText, model);
    }
    openLeft = model->findChild("OpenLeft");
    openRight = model->findChild("OpenRight");
    closeLeft = model->findChild("CloseLeft");
    closeRight = model->findChild("CloseRight");
}

void DoorBoxes::TakeOpen() {
    ColliderFromChild::Take(leftDoorBox.get(), openLeft.get(), false);
    ColliderFromChild::Take(rightDoorBox.get(), openRight.get(), false);
}

void DoorBoxes::TakeClose() {
    ColliderFromChild::Take(leftDoorBox.get(), closeLeft.get(), false);
    ColliderFromChild::Take(rightDoorBox.get(), closeRight.get(), false);
}
