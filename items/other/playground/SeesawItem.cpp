/*
 * Tilts the pole by comparing the weights the two chairs keep, and carries the chairs along with
 * its ends. Init finds the pole and its end points, and AttachItem sorts each chair to a side.
 * From then on AfterFrameStep picks the target, turns the pole a step and moves the chairs after
 * it. Nothing tips until both chairs are present.
 */
#include "items/other/playground/SeesawItem.hpp"

#include <algorithm>
#include <cmath>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"

namespace {
// Chairs whose weights differ by less than this balance.
constexpr float BALANCE_WEIGHT = 0.1f;

}  // namespace

void SeesawItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    pole = modelTrans ? modelTrans->findChild("Pole") : nullptr;
    if (host::Transform* poleTrans = pole.get()) {
        leftPoint = poleTrans->findChild("LeftPoint");
        rightPoint = poleTrans->findChild("RightPoint");
    }
}

void SeesawItem::ResetState() {
    BaseItem::ResetState();
    ResetChairPosition();
}

bool SeesawItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (!item || item->ScriptType() != ItemScriptTypeConst::SEESAW_CHAIR) return true;
    auto* chair = dynamic_cast<SeesawChairItem*>(item);
    // The side comes from the chair's item row, not from the order of attaching. A chair with any
    // other text stays attached but takes no part in the tipping.
    const std::string& side = item->itemData()->scriptParams;
    if (side == "left") {
        leftChair = chair;
    } else if (side == "right") {
        rightChair = chair;
    }
    return true;
}

void SeesawItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const SeesawChairItem* left = leftChair.get();
    const SeesawChairItem* right = rightChair.get();
    if (!left || !right) return;
    // Weights of 1.0 and 1.05 count as equal and level the pole; 1.0 on the left and 1.2 on the
    // right tip it to the right.
    if (std::fabs(left->weight - right->weight) < BALANCE_WEIGHT) {
        state = State::Blance;
    } else {
        state = left->weight > right->weight ? State::Left : State::Right;
    }
    // The step depends on frame time: at 20 degrees per second the pole goes from level to an end
    // in 0.5 s and from end to end in 1 s.
    const float step = SPEED * object().world().time().deltaTime;
    switch (state) {
        case State::Blance:
            // The exact comparison works because MoveTowards stops on its target. At rest the
            // frame ends here, with no need to place the chairs again.
            if (poleAngle == 0.0f) return;
            poleAngle = MathUtil::MoveTowards(poleAngle, 0.0f, step);
            break;
        case State::Left:
            if (poleAngle >= LEFT_ANGLE) return;
            // Clamped, so a long frame cannot carry the pole past its end angle.
            poleAngle = std::min(poleAngle + step, LEFT_ANGLE);
            break;
        case State::Right:
            if (poleAngle <= RIGHT_ANGLE) return;
            poleAngle = std::max(poleAngle - step, RIGHT_ANGLE);
            break;
    }
    if (host::Transform* poleTrans = pole.get()) poleTrans->setLocalRotation(poleAngle);
    // Must follow the rotation, because the end points' world positions are read from the turned
    // pole.
    ResetChairPosition();
}

void SeesawItem::ResetChairPosition() {
    const auto hang = [](SeesawChairItem* chair, const host::Transform* point) {
        // Either side may still be empty, for instance when ResetState runs before a chair is
        // attached.
        if (!chair || !point) return;
        const host::Vec3 at = point->position();
        // Just x and y are passed on; the point's z is not used for the chair.
        chair->SetPosition(at.x, at.y);
    };
    hang(leftChair.get(), leftPoint.get());
    hang(rightChair.get(), rightPoint.get());
}
