#pragma once
// Buttons inside an item: children of its model put on one layer (15, ITEM_CHECK_AREA, unless the kind
// says otherwise), pressed by a point query at the finger against that layer. The first collider hit names
// the button: the button itself or an object under it. A pressed button shows its child "Down" and hides
// "Up"; a release puts every button back.
#include <vector>

#include "core/constants/LayerConst.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"

class ItemButtons {
  public:
    // Takes the buttons in order (missing ones keep their place in the numbering) and puts them on layer.
    void Init(const std::vector<host::Transform*>& buttons, int layer = LayerConst::ITEM_CHECK_AREA);
    // Every child of parent is a button.
    void InitChildren(const host::Transform* parent, int layer = LayerConst::ITEM_CHECK_AREA);

    // The object of the first collider on the layer at the world point of the finger, or null (also in a
    // world without physics).
    static host::Object* HitAt(host::World& world, host::Vec2 point, int layer);
    // The button the finger presses, shown pressed; -1 (nothing shown) when it presses none.
    int Press(host::World& world, host::Vec2 point);
    // Every button back up; the pressed one is forgotten.
    void Release();
    // The number of the button that object belongs to (the button or an object under it), or -1.
    int IndexOf(const host::Object* hit) const;
    int Pressed() const { return pressed_; }
    int Layer() const { return layer_; }
    std::size_t Count() const { return buttons_.size(); }
    host::Transform* Button(std::size_t index) const { return buttons_[index].get(); }

    // "Down" shown and "Up" hidden while down; the reverse otherwise. Nothing for a missing button.
    static void ShowDown(host::Transform* button, bool down);

  private:
    std::vector<host::Handle<host::Transform>> buttons_;
    int layer_ = LayerConst::ITEM_CHECK_AREA;
    int pressed_ = -1;
};
