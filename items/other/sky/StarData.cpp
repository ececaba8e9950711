/*
 * Holds one star's twinkle clocks: a wait that runs down first, then a fade; each reset zeroes one
 * clock and starts the other.
 */
#include "items/other/sky/StarData.hpp"

#include "host/core/world.hpp"

StarData::StarData(host::Transform* star) : trans(star), obj(star) {
    if (star) sprite = star->getComponent<host::SpriteRenderer>();
    Init();
}

void StarData::Init() {
    appear = true;
    if (host::SpriteRenderer* renderer = sprite.get()) renderer->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    // A random start keeps the stars from twinkling in step.
    waitTime = host::random().range(0.0f, 20.0f);
    animTime = 0.0f;
}

void StarData::ResetWaitTime() {
    waitTime = host::random().range(2.0f, 10.0f);
    animTime = 0.0f;
}

void StarData::ResetAnimTime() {
    waitTime = 0.0f;
    animTime = 1.0f;
}
