#include "items/other/vehicles/CableCarContainerItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/vehicles/CableCarItem.hpp"

namespace {

// Seconds before the first wiggle.
constexpr float FIRST_WAIT = 3.0f;
// The wiggle's clock runs 5 times as fast: it rests up to 16 (3.2 s) and wiggles up to 24 (1.6 s).
constexpr float WIGGLE_SPEED = 5.0f;
constexpr float WIGGLE_START = 16.0f;
constexpr float WIGGLE_END = 24.0f;
constexpr float WIGGLE_DEGREES = 10.0f;

}  // namespace

void CableCarContainerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) btnTrans = modelTrans->findChild("Btn");
}

void CableCarContainerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim != Anim::Tips) return;
    const float dt = object().world().time().deltaTime;
    if (waitTimer < FIRST_WAIT) {
        waitTimer += dt;
        return;
    }
    animTimer += WIGGLE_SPEED * dt;
    if (animTimer > WIGGLE_START) {
        VelTransform::SetLocalRotationZ(btnTrans.get(),
                                        MathUtil::GetCurveValue(animTimer) * WIGGLE_DEGREES + NORMAL_ANGEL);
    }
    if (animTimer > WIGGLE_END) animTimer = 0.0f;
}

void CableCarContainerItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    if (isMoving || anim != Anim::Tips) return;
    auto* cableCar =
        dynamic_cast<CableCarItem*>(ItemScene().GetItemByScriptType(ItemScriptTypeConst::CABLE_CAR));
    // A cable car that cannot leave from here keeps the button inviting.
    if (!cableCar || !cableCar->ChangeScene()) return;
    anim = Anim::None;
    VelTransform::SetLocalRotationZ(btnTrans.get(), NORMAL_ANGEL);
}
