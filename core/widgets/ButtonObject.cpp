/*
 * ZoomIn and ZoomOut only choose a direction; the scale itself changes in onAfterFrame. There
 * timer moves up or down, Follow turns it into a scale, and the animation stops once both axes
 * have reached the end scale. Turning round midway continues from the current timer, so the size
 * does not jump.
 */
#include "core/widgets/ButtonObject.hpp"

#include <algorithm>

#include "host/core/object.hpp"
#include "host/core/world.hpp"

void ButtonObject::InitParams(float inScaleX, float inScaleY, float outScaleX, float outScaleY) {
    zoomInScaleX = inScaleX;
    zoomInScaleY = inScaleY;
    zoomOutScaleX = outScaleX;
    zoomOutScaleY = outScaleY;
}

void ButtonObject::ZoomIn() {
    if (timer < 1.0f) anim = Anim::ZoomIn;
}

void ButtonObject::ZoomOut() {
    if (timer > 0.0f) anim = Anim::ZoomOut;
}

void ButtonObject::Follow() {
    // timer can pass 0 or 1 by part of a step; the clamp keeps the scale between its two ends.
    // With rest 1 and pressed 1.2, a timer of 0.5 gives 1.1.
    const float t = std::clamp(timer, 0.0f, 1.0f);
    curScaleX = zoomOutScaleX + (zoomInScaleX - zoomOutScaleX) * t;
    curScaleY = zoomOutScaleY + (zoomInScaleY - zoomOutScaleY) * t;
}

void ButtonObject::onAfterFrame() {
    const float step = host::time().deltaTime * SPEED;
    if (anim == Anim::ZoomIn) {
        timer += step;
        Follow();
        if (zoomInScaleX <= curScaleX && curScaleY >= zoomInScaleY) {
            object().setLocalScale({zoomInScaleX, zoomInScaleY, 1.0f});
            anim = Anim::Static;
            return;
        }
    } else if (anim == Anim::ZoomOut) {
        timer -= step;
        Follow();
        if (zoomOutScaleX >= curScaleX && curScaleY <= zoomOutScaleY) {
            object().setLocalScale({zoomOutScaleX, zoomOutScaleY, 1.0f});
            anim = Anim::Static;
            return;
        }
    } else {
        return;
    }
    object().setLocalScale({curScaleX, curScaleY, 1.0f});
}
