/*
 * Shows a part of the bottle between press and release and tints the drag effect with the row's
 * colour. Both touch handlers go through SetDragPartActive after the base handling; the tint is
 * applied each time PlayDragEffect runs.
 */
#include "items/framework/WaterBottleItem.hpp"

#include <vector>

#include "core/util/VelTransform.hpp"
#include "host/anim/particle_system.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// The darker end of the colour range of the drops.
constexpr float DARK_SHADE = 0.8f;

}  // namespace

void WaterBottleItem::SetDragPartActive(bool val) {
    host::Transform* modelTrans = model.get();
    VelTransform::SetObjectActive(modelTrans ? modelTrans->findChild("DragEfc") : nullptr, val);
}

void WaterBottleItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    SetDragPartActive(true);
}

void WaterBottleItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    SetDragPartActive(false);
}

void WaterBottleItem::PlayDragEffect(float z, int sortType) {
    BaseItem::PlayDragEffect(z, sortType);
    const ItemData* row = itemData();
    host::Transform* efc = dragEfc.get();
    // dragEfc is read after the base call above; without an effect or a row there is nothing to
    // tint.
    if (!row || !efc) return;
    const Color32 c = row->color;
    // White means "the effect's own colours".
    if (c.r == 255 && c.g == 255 && c.b == 255) return;
    const host::Color full = host::Color::fromColor32(host::Color32{c.r, c.g, c.b, c.a});
    // A red of 200 is about 0.78 in full and 0.63 in dark. Alpha is not scaled: dark is opaque,
    // while full keeps the row's alpha.
    const host::Color dark{full.r * DARK_SHADE, full.g * DARK_SHADE, full.b * DARK_SHADE, 1.0f};
    std::vector<host::ParticleSystem*> systems;
    efc->getComponentsInChildren(systems, true);
    for (host::ParticleSystem* system : systems) system->setStartColor(dark, full);
}
