/*
 * Sways the model's Swing child by a sine of a phase that AfterFrameStep advances; Init looks that
 * child up once.
 */
#include "items/place/water/SwingBItem.hpp"

#include <cmath>

#include "host/core/world.hpp"

namespace {

constexpr float PHASE_SPEED = 2.0f;
constexpr float SWAY_ANGLE = 25.0f;

}  // namespace

void SwingBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) swing = modelTrans->findChild("Swing");
}

void SwingBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // At 2 radians a second a full sway takes about 3.14 seconds, whatever the frame rate.
    curSinVal += PHASE_SPEED * object().world().time().deltaTime;
    if (host::Transform* seat = swing.get()) seat->setLocalRotation(SWAY_ANGLE * std::sin(curSinVal));
}
