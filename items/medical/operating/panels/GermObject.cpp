/*
 * Plays a germ's exit as two stages on the frame step. PlayDestoryAnim arms it once and notes the
 * start height; onFrame then lifts the germ, spins and fades it, and at the end asks the panel for
 * the sparkle and destroys the object.
 */
#include "items/medical/operating/panels/GermObject.hpp"

#include <algorithm>

#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "items/medical/operating/panels/Game1Component.hpp"

namespace Operation {

void GermObject::PlayDestoryAnim() {
    if (isPlayAnim) return;
    isPlayAnim = true;
    stage = 0;
    timer = 0.0f;
    originalY = object().localPosition().y;
    targetY = originalY + 1.0f;
    if (auto* coll = object().getComponent<host::BoxCollider>()) {
        // Off at once: the collider itself goes only at the end of the frame.
        coll->setEnabled(false);
        coll->destroy();
    }
    sprite = object().getComponent<host::SpriteRenderer>();
}

void GermObject::onFrame() {
    if (!isPlayAnim) return;
    const float dt = object().world().time().deltaTime;
    if (stage == 0) {
        timer += 2.0f * dt;
        // The cap makes the germ stop exactly at targetY, even when a long frame takes the timer
        // past 1.
        object().setLocalY(originalY + (targetY - originalY) * std::min(timer, 1.0f));
        if (timer >= 1.0f) {
            stage = 1;
            timer = 0.0f;
        }
        return;
    }
    timer += 0.5f * dt;
    curAngle += 360.0f * dt;
    object().setLocalRotation(curAngle);
    if (host::SpriteRenderer* shown = sprite.get()) shown->setAlpha(curAlpha - timer);
    if (timer < 1.0f) return;
    isPlayAnim = false;
    Game1Component* panel = clr.get();
    host::Transform* home = box.get();
    // The sparkle uses the box's position, as the germ itself now hangs one unit above its start.
    if (panel && home) panel->PlayCompleteEfc(home->position());
    object().destroy();
}

}  // namespace Operation
