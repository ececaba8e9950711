#include "items/framework/HadWheelItem.hpp"

#include <cmath>

#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {

// Degrees per second, clockwise.
constexpr float WHEEL_SPEED = 180.0f;

}  // namespace

void HadWheelItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    leftTyre = modelTrans ? modelTrans->findChild("LeftTyre") : nullptr;
    rightTyre = modelTrans ? modelTrans->findChild("RightTyre") : nullptr;
}

void HadWheelItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isDrag) return;
    // Kept within one turn: a long drag must not lose the angle's precision.
    angle = std::fmod(angle - WHEEL_SPEED * object().world().time().deltaTime, 360.0f);
    VelTransform::SetLocalRotationZ(leftTyre.get(), angle);
    VelTransform::SetLocalRotationZ(rightTyre.get(), angle);
}
