/*
 * Drives both hands from one timer through a shared triangle wave, then lets the inherited code
 * blink the eyes.
 */
#include "views/map/MapViewCharacter.hpp"

#include "host/core/world.hpp"

namespace {

// 0 -> 0.5 -> 0 over one period.
float Triangle(float animTimer) {
    return animTimer <= 0.5f ? animTimer : 1.0f - animTimer;
}

}  // namespace

float MapViewCharacter::LeftHandAngle(float t) {
    // At t = 0, 0.25 and 0.5 this gives -2, 0 and 2 degrees, then runs back.
    return 8.0f * Triangle(t) - 2.0f;
}
float MapViewCharacter::RightHandAngle(float t) {
    return 36.0f * Triangle(t) - 9.0f;
}

void MapViewCharacter::onCreate() {
    eye = object().findChild("Eye");
    leftHand = object().findChild("LeftHand");
    rightHand = object().findChild("RightHand");
}

void MapViewCharacter::onFrame() {
    const float deltaTime = host::time().deltaTime;
    animTimer += deltaTime;
    // Subtracting keeps the surplus, so 1.02 becomes 0.02 and the swing does not jump.
    if (animTimer >= WAVE_PERIOD) animTimer -= WAVE_PERIOD;
    if (host::Transform* hand = leftHand.get()) hand->setLocalRotation(LeftHandAngle(animTimer));
    if (host::Transform* hand = rightHand.get()) hand->setLocalRotation(RightHandAngle(animTimer));
    Blink(deltaTime);
}
