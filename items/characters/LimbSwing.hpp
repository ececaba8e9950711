#pragma once
// The swing of an upper arm or an upper leg while the character is carried: a pending downswing turns the
// limb down to its lowest angle, a pending upswing up to its highest, and without either it eases back to
// rest. The limb keeps its angles in upperAngle, upAngle, downAngle and its limits in minUpperAngle,
// maxUpperAngle and normalUpperAngle.
#include <algorithm>
#include <cmath>

#include "host/core/handle.hpp"
#include "host/core/object.hpp"

struct LimbSwingRates {
    // Degrees a second of a swing.
    float swingSpeed;
    // Share of the way back to rest a second; within snapAngle of rest the limb is at rest.
    float returnSpeed;
    float snapAngle;
    // The leg's rise ends with its pending upswing; the arm's finishes the frame's step.
    bool riseWithinPending;
};

template <class Limb>
void StepLimbSwing(Limb& limb, const LimbSwingRates& rates, float deltaTime) {
    if (limb.downAngle > 0.0f) {
        const float step = rates.swingSpeed * deltaTime;
        limb.downAngle -= step;
        limb.upperAngle -= step;
        if (limb.upperAngle <= limb.minUpperAngle) {
            limb.upperAngle = limb.minUpperAngle;
            limb.upAngle = limb.downAngle = 0.0f;
        }
    } else if (limb.upAngle > 0.0f) {
        float step = rates.swingSpeed * deltaTime;
        if (rates.riseWithinPending) step = std::min(step, limb.upAngle);
        limb.upAngle -= step;
        limb.upperAngle += step;
        if (limb.upperAngle >= limb.maxUpperAngle) {
            limb.upperAngle = limb.maxUpperAngle;
            limb.upAngle = 0.0f;
        } else if (limb.upAngle <= 0.0f) {
            limb.upAngle = limb.downAngle = 0.0f;
        }
    } else if (limb.upperAngle != limb.normalUpperAngle) {
        const float rest = limb.normalUpperAngle;
        limb.upperAngle =
            std::abs(limb.upperAngle - rest) <= rates.snapAngle
                ? rest
                : limb.upperAngle + (rest - limb.upperAngle) * std::min(1.0f, rates.returnSpeed * deltaTime);
    }
}

// The upper limb's transform is written only when its angle has moved, so a character at rest touches none
// of its limbs in a frame.
template <class Limb>
void ShowUpperAngle(Limb& limb, const host::Handle<host::Transform>& upper) {
    if (limb.upperAngle == limb.shownUpperAngle) return;
    host::Transform* trans = upper.get();
    if (!trans) return;
    trans->setLocalRotation(limb.upperAngle);
    limb.shownUpperAngle = limb.upperAngle;
}
