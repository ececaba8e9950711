/*
 * One timer measures the wait and then the breath, restarting from zero at each change, and the
 * colour is written only during a breath.
 */
#include "core/widgets/BreathObject.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"

float BreathObject::NextWait(float fixedWait) const {
    return isRandom ? host::random().range(minResetTime, maxResetTime) : fixedWait;
}

void BreathObject::onStart() {
    if (type == Type::Sprite) {
        sprite = getComponent<host::SpriteRenderer>();
    } else {
        image = getComponent<host::ui::Image>();
    }
    wait = NextWait(delayTime);
}

void BreathObject::SetAlpha(float alpha) {
    // Red, green and blue are written as 1, so a tint given to the sprite or image is replaced.
    const host::Color color{1.0f, 1.0f, 1.0f, alpha};
    if (host::SpriteRenderer* renderer = sprite.get()) renderer->setColor(color);
    if (host::ui::Image* picture = image.get()) picture->setColor(color);
}

void BreathObject::onAfterFrame() {
    timer += host::time().deltaTime;
    if (!breathing) {
        if (timer < wait) return;
        breathing = true;
        timer = 0.0f;
    }
    if (timer < 1.0f) {
        // With minAlpha 0.2 and maxAlpha 1, a timer of 0.25 gives 0.8 here, and 1.5 gives 0.6 in
        // the rising branch.
        SetAlpha(minAlpha + (maxAlpha - minAlpha) * (1.0f - timer));
    } else if (timer < BREATH_TIME) {
        SetAlpha(minAlpha + (maxAlpha - minAlpha) * (timer - 1.0f));
    } else {
        SetAlpha(1.0f);
        breathing = false;
        timer = 0.0f;
        wait = NextWait(intervalTime);
    }
}
