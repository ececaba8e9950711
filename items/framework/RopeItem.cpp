/*
 * Ties the last segment of a rope to a named part of another item and keeps the rope's depth next
 * to that part. Init only splits the parameters; ResetState then runs InitJoint, which needs them
 * and a live target item, and which stores target and joint for AfterFrameStep and ResetJoint.
 * While those handles are empty, both of these do nothing.
 */
#include "items/framework/RopeItem.hpp"

#include <vector>

#include "core/base/Trace.hpp"
#include "core/widgets/Line.hpp"
#include "host/physics/rigidbody.hpp"
#include "items/framework/HadRopeItem.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

// Just behind the target, so the tool is drawn over its cord.
constexpr float BEHIND_TARGET = 0.00001f;

}  // namespace

void RopeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    const std::string params = row ? row->scriptParams : std::string();
    // "12,Body/Hook" gives the id "12" and the name "Body/Hook". Only the first comma splits, so
    // later ones stay in the name. Without a comma substr takes the whole text as the id, and the
    // empty name leaves the rope untied.
    const std::size_t comma = params.find(',');
    targetId = params.substr(0, comma);
    targetName = comma == std::string::npos ? std::string() : params.substr(comma + 1);
}

void RopeItem::ResetState() {
    BaseItem::ResetState();
    InitJoint();
}

void RopeItem::InitJoint() {
    BaseItem* targetItem = ItemScene().GetItemById(targetId);
    if (!targetItem) {
        Trace::LogWarning(ConfigId() + "无法找到目标物件", &object());
        return;
    }
    host::Transform* targetModel = targetItem->model.get();
    target = targetModel && !targetName.empty() ? targetModel->find(targetName) : nullptr;
    host::Transform* targetTrans = target.get();
    host::Transform* modelTrans = model.get();
    if (!targetTrans || !modelTrans || modelTrans->childCount() == 0) return;

    host::Transform* anchor = modelTrans->findChild("0");
    host::Transform* end = modelTrans->child(modelTrans->childCount() - 1);
    std::vector<host::HingeJoint*> hinges;
    end->getComponentsInChildren(hinges, true);
    // The end's own hinge to the segment before it is connected already; the free one is for the target.
    for (host::HingeJoint* hinge : hinges) {
        if (hinge->connectedBody()) continue;
        joint = hinge;
        // A part without a body of its own moves with the item's body.
        hinge->setConnectedBody(targetTrans->getComponentInParent<host::Rigidbody>());
        break;
    }
    if (auto* tool = dynamic_cast<HadRopeItem*>(targetItem); tool && anchor) tool->SetOriginalPoint(anchor);
    if (Line* line = end->getComponent<Line>()) {
        // A start point the line already has is kept; the far end is set on each run.
        if (!line->point1) line->point1 = end;
        line->point2 = targetTrans;
    }
}

void RopeItem::ResetJoint() {
    host::HingeJoint* hinge = joint.get();
    if (!hinge) return;
    hinge->setJointEnabled(false);
    hinge->setJointEnabled(true);
}

void RopeItem::AfterFrameStep() {
    // With the target at z 2.0 the rope goes to 2.00001: larger z is farther from the camera.
    if (host::Transform* targetTrans = target.get()) object().setZ(targetTrans->position().z + BEHIND_TARGET);
}
