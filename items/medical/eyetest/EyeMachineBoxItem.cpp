/*
 * Passes the box's attach and release events on to the parent machine, sorting them into
 * characters and everything else. The base class does the attaching and releasing first, and the
 * machine is told afterwards, so it reacts to the box's new contents. Emptying the box goes
 * through the same release path, which keeps the machine's card list and character in step.
 */
#include "items/medical/eyetest/EyeMachineBoxItem.hpp"

#include <vector>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/medical/eyetest/EyeMachineItem.hpp"

namespace {
bool IsCharacter(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}
}  // namespace

bool EyeMachineBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                   bool updatePosition) {
    // The machine hears only of what the box really took.
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (EyeMachineItem* machine = Machine()) {
        if (IsCharacter(item)) {
            machine->SetTargetCharacter(item);
        } else {
            machine->AddEyeTestTool(item);
        }
    }
    return true;
}

void EyeMachineBoxItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    EyeMachineItem* machine = Machine();
    if (!machine) return;
    if (!IsCharacter(item)) {
        machine->RemoveEyeTestTool(item);
        return;
    }
    // Another character still sitting in the box keeps the screen on.
    BaseItem* other = nullptr;
    // This scan relies on the base release above having already taken the item out of the
    // children. With several characters left the last one in the list wins; with none, null is
    // passed and the screen goes off.
    for (const host::Handle<BaseItem>& child : childItems) {
        if (IsCharacter(child.get())) other = child.get();
    }
    machine->SetTargetCharacter(other);
}

void EyeMachineBoxItem::ReleaseEyeTestTool() {
    // A copy: each release changes the list.
    const std::vector<host::Handle<BaseItem>> children = childItems;
    const float boxY = GetPosition().y;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        BaseItem* item = child->get();
        if (!item) continue;
        // Each item is released before it drops, so the machine forgets it first. It keeps its own
        // x and z and falls to the box's height.
        ReleaseAttachItem(item);
        const host::Vec3 at = item->GetPosition();
        item->DropDown({at.x, boxY, at.z}, false);
    }
}

EyeMachineItem* EyeMachineBoxItem::Machine() const {
    BaseItem* parent = parentItem.get();
    if (!parent || parent->ScriptType() != ItemScriptTypeConst::EYE_MACHINE) return nullptr;
    return dynamic_cast<EyeMachineItem*>(parent);
}
