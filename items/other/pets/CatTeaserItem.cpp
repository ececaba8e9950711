/*
 * Moves one angle per frame: back and forth between the end angles while the item is dragged, and
 * down to rightAngle otherwise.
 */
#include "items/other/pets/CatTeaserItem.hpp"

#include <algorithm>

#include "host/core/world.hpp"

void CatTeaserItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    ball = modelTrans ? modelTrans->findChild("Ball") : nullptr;
}

void CatTeaserItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // From rest the first swing must go up, towards leftAngle.
    isMoveRight = false;
}

void CatTeaserItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float step = speed * object().world().time().deltaTime;
    if (isDrag) {
        if (isMoveRight) {
            ballAngle -= step;
            // Clamping at the ends keeps a long frame from overshooting. One sweep covers 60
            // degrees at 180 per second, a third of a second.
            if (ballAngle <= rightAngle) {
                ballAngle = rightAngle;
                isMoveRight = false;
            }
        } else {
            ballAngle += step;
            if (ballAngle >= leftAngle) {
                ballAngle = leftAngle;
                isMoveRight = true;
            }
        }
    } else {
        // The exact comparison works because std::max below returns rightAngle itself at the end
        // of the fall.
        if (ballAngle == rightAngle) return;
        ballAngle = std::max(ballAngle - step, rightAngle);
    }
    if (host::Transform* ballTrans = ball.get()) ballTrans->setLocalRotation(ballAngle);
}
