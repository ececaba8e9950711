/*
 * Runs the blade animation on top of the contact tool: TouchDown starts it, AfterFrameStep
 * advances it by frame time, and TouchUp stops it with the blades shut. The style change is
 * separate, in ActOn, which draws from the ids parsed in Init.
 */
#include "items/place/hair/ScissorItem.hpp"

#include "core/util/VelTransform.hpp"
#include "items/place/hair/HairStyle.hpp"

namespace {

// The blades open to this angle in HALF_CUT seconds and close in as long.
constexpr float OPEN_ANGLE = 20.0f;
constexpr float HALF_CUT = 0.2f;
// In front of the left blade.
constexpr float RIGHT_BLADE_Z = 0.00001f;

}  // namespace

void ScissorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    HairContactTool::Init(std::move(data));
    if (const ItemData* row = itemData()) hairIds = HairStyle::ParseIds(row->scriptParams, *this);
    if (host::Transform* modelTrans = model.get()) {
        leftScissor = modelTrans->findChild("Left");
        rightScissor = modelTrans->findChild("Right");
    }
    VelTransform::SetLocalZ(rightScissor, RIGHT_BLADE_Z);
}

void ScissorItem::AfterFrameStep() {
    HairContactTool::AfterFrameStep();
    if (!playAnim) return;
    animTimer += object().world().time().deltaTime;
    if (animTimer <= HALF_CUT) {
        // Opening: at 0.1 s the angle is 20 * 0.1 / 0.2 = 10 degrees.
        SetScissorAngle(OPEN_ANGLE * animTimer / HALF_CUT);
    } else if (animTimer <= 2.0f * HALF_CUT) {
        // Closing: at 0.3 s it is 20 - 20 * 0.1 / 0.2 = 10 degrees again.
        SetScissorAngle(OPEN_ANGLE - OPEN_ANGLE * (animTimer - HALF_CUT) / HALF_CUT);
    } else {
        // Past 0.4 s the cycle restarts; the blades keep their last angle for this one frame.
        animTimer = 0.0f;
    }
}

void ScissorItem::TouchDown(TouchEventData& touchEventData) {
    HairContactTool::TouchDown(touchEventData);
    // The base decides whether a drag began; without one the blades stay still.
    if (!isDrag) return;
    animTimer = 0.0f;
    playAnim = true;
}

void ScissorItem::TouchUp(TouchEventData& touchEventData) {
    playAnim = false;
    SetScissorAngle(0.0f);
    HairContactTool::TouchUp(touchEventData);
}

void ScissorItem::ActOn(CharacterItem& character) {
    HairStyle::GiveWithPop(character, GetRandomId(character.GetHairId()), *this);
}

int ScissorItem::GetRandomId(int id) {
    return HairStyle::RandomOther(hairIds, id, *this);
}

void ScissorItem::SetScissorAngle(float angle) {
    VelTransform::SetLocalRotationZ(leftScissor, angle);
    VelTransform::SetLocalRotationZ(rightScissor, -angle);
}
