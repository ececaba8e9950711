/*
 * Finds the button under a point with a physics query and a walk up the hit object's parents, and
 * switches its two pictures. Init sets the numbering and the layer that Press relies on, so it
 * comes first; Press records the hit and Release clears it.
 */
#include "items/framework/ItemButtons.hpp"

#include "core/util/VelTransform.hpp"
#include "host/physics/physics_world.hpp"

void ItemButtons::Init(const std::vector<host::Transform*>& buttons, int layer) {
    layer_ = layer;
    pressed_ = -1;
    buttons_.clear();
    for (host::Transform* button : buttons) {
        if (button) button->setLayer(layer);
        // A null button still takes a slot: in {a, null, c}, c stays number 2.
        buttons_.emplace_back(button);
    }
}

void ItemButtons::InitChildren(const host::Transform* parent, int layer) {
    std::vector<host::Transform*> children;
    if (parent) {
        for (std::size_t i = 0; i < parent->childCount(); ++i) children.push_back(parent->child(i));
    }
    Init(children, layer);
}

host::Object* ItemButtons::HitAt(host::World& world, host::Vec2 point, int layer) {
    host::PhysicsWorld* physics = host::PhysicsWorld::of(world);
    host::PhysicsHit hit;
    if (!physics || !physics->pointQuery(point, layer, hit)) return nullptr;
    return hit.object.get();
}

int ItemButtons::Press(host::World& world, host::Vec2 point) {
    pressed_ = IndexOf(HitAt(world, point, layer_));
    if (pressed_ >= 0) ShowDown(buttons_[pressed_].get(), true);
    return pressed_;
}

void ItemButtons::Release() {
    // Goes through all buttons, not just pressed_, because a second Press without a Release
    // overwrites that number and leaves the earlier button shown down.
    for (const host::Handle<host::Transform>& button : buttons_) ShowDown(button.get(), false);
    pressed_ = -1;
}

int ItemButtons::IndexOf(const host::Object* hit) const {
    // Climbs from the hit object itself, so with nested buttons the innermost one wins; a null hit
    // skips the loop and gives -1.
    for (const host::Object* at = hit; at; at = at->parent()) {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            // The loop keeps at non-null, so an empty slot cannot match.
            if (buttons_[i].get() == at) return static_cast<int>(i);
        }
    }
    return -1;
}

void ItemButtons::ShowDown(host::Transform* button, bool down) {
    if (!button) return;
    VelTransform::SetObjectActive(button->findChild("Down"), down);
    VelTransform::SetObjectActive(button->findChild("Up"), !down);
}
