/*
 * Switches the "Displayer" child on for a character and off for null, leaving active only the
 * picture whose index the tops id selects.
 */
#include "items/medical/ultrasound/BMachineDisplayerItem.hpp"

#include "core/base/Trace.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"

void BMachineDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Without its pictures the screen stays as it is.
    host::Transform* modelTrans = model.get();
    if (modelTrans && !modelTrans->findChild("Displayer"))
        Trace::LogWarning("物件" + ConfigId() + " 未配置Displayer", &object());
}

void BMachineDisplayerItem::ShowDisplayer(CharacterItem* item) {
    host::Transform* modelTrans = model.get();
    host::Transform* screen = modelTrans ? modelTrans->findChild("Displayer") : nullptr;
    if (!screen) return;
    VelTransform::SetObjectActive(screen, item != nullptr);
    if (!item) return;
    const int topsId = item->GetTopsId();
    // Tops 7 gives index 0 or 1, tops 12 gives index 2.
    const int index =
        topsId >= MIN_TOPS_ID && topsId <= MAX_TOPS_ID ? object().world().random().range(0, 2) : 2;
    // Every child is set, so the picture of an earlier call goes off; with fewer than three
    // children, index 2 lights none.
    for (std::size_t i = 0; i < screen->childCount(); ++i)
        VelTransform::SetObjectActive(screen->child(i), static_cast<int>(i) == index);
}
