/*
 * Plays a short jump after a tap and makes the product when the jump ends. QuicklyTouch checks the
 * limit and starts the animation, AfterFrameStep advances it and poses the bag and arms, and its
 * last frame calls CreateEgg.
 */
#include "items/other/chance/EggMachineItem.hpp"

#include <cmath>
#include <numbers>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {
// The jump takes 1 / 2.5 s.
constexpr float JUMP_SPEED = 2.5f;
constexpr float ARM_SWING = 40.0f;
}  // namespace

void EggMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* front = frontMask.get();
    if (!front) return;
    bag = front->findChild("Bag");
    leftHand = front->findChild("LeftHand");
    rightHand = front->findChild("RightHand");
}

void EggMachineItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Taps during a jump are ignored, so one jump makes at most one egg.
    if (animStage != AnimStage::Static) return;
    if (!ProductMaker::CanMake(*this)) {
        AudioManager::Instance().PlaySound(AudioConst::ATM_ERROR, 0);
        return;
    }
    animStage = AnimStage::Shake;
    animTimer = 0.0f;
    curBagY = 0.0f;
}

void EggMachineItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (animStage != AnimStage::Shake) return;
    animTimer += JUMP_SPEED * object().world().time().deltaTime;
    // Timer values 0 to 1 cover half a sine wave: 0.5 puts the bag at its top, 0.2.
    curBagY = MAX_Y * std::sin(animTimer * std::numbers::pi_v<float>);
    SetBagY(curBagY);
    if (animTimer < 1.0f) return;
    // The machine is at rest again before the egg is made, so the next tap can start a new jump.
    animStage = AnimStage::Static;
    animTimer = 0.0f;
    CreateEgg();
}

void EggMachineItem::SetBagY(float val) {
    VelTransform::SetLocalY(bag.get(), val);
    // The arms turn in opposite directions in step with the bag: a height of 0.1 gives 20 and -20
    // degrees.
    VelTransform::SetLocalRotationZ(leftHand.get(), val / MAX_Y * ARM_SWING);
    VelTransform::SetLocalRotationZ(rightHand.get(), val / MAX_Y * -ARM_SWING);
}

void EggMachineItem::CreateEgg() {
    ProductMaker::Make(*this);
}
