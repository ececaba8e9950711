/*
 * Links buttons and place numbers by parsing each button's object name. Init has to run before
 * PlaceAt can find a button, because PlaceAt queries only the layer that Init assigns.
 */
#include "items/other/vehicles/PlaceButtons.hpp"

#include <string>

#include "core/constants/LayerConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemButtons.hpp"
#include "items/framework/ScriptParams.hpp"

namespace PlaceButtons {

namespace {

int NumberOf(const host::Object& button) {
    int id = -1;
    return ScriptParams::Parse(button.name(), id) ? id : -1;
}

}  // namespace

void Init(host::Transform* btns) {
    if (!btns) return;
    for (std::size_t i = 0; i < btns->childCount(); ++i)
        btns->child(i)->setLayer(LayerConst::ITEM_CHECK_AREA);
}

int PlaceAt(host::World& world, host::Vec2 point, const host::Transform* btns) {
    const host::Object* hit = ItemButtons::HitAt(world, point, LayerConst::ITEM_CHECK_AREA);
    // Only a direct child of this "Btns" counts; another object hit on the same layer gives -1.
    if (!btns || !hit || hit->parent() != btns) return -1;
    return NumberOf(*hit);
}

void Select(const host::Transform* btns, int id) {
    if (!btns) return;
    for (std::size_t i = 0; i < btns->childCount(); ++i) {
        host::Object* button = btns->child(i);
        // Without the id >= 0 test, Select with -1 would mark buttons whose names do not parse, as
        // their number is -1 too.
        const bool selected = id >= 0 && NumberOf(*button) == id;
        VelTransform::SetObjectActive(button->findChild("Selected"), selected);
        VelTransform::SetObjectActive(button->findChild("Normal"), !selected);
    }
}

}  // namespace PlaceButtons
