/*
 * Only the configuration id of the original is handed to ProductMaker, so a copy is a new item of
 * the same kind and takes over nothing else from the original.
 */
#include "items/other/makers/ItemCopier.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {

// The copy lands just in front of the machine's own base line.
constexpr float DROP_BELOW = 0.00001f;
const host::Vec3 EFFECT_OFFSET{0.0f, 0.5f, -0.0004f};
constexpr float EFFECT_TIME = 2.0f;

}  // namespace

bool ItemCopier::CanCopy(const BaseItem& machine, const BaseItem* item) {
    const ItemData* row = machine.itemData();
    // A row without createIds allows no copies. A null item is refused as well, which lets
    // FirstCopyable pass on each child handle without checking it.
    if (!row || !row->createIds || !item) return false;
    const std::vector<std::string>& ids = *row->createIds;
    return std::find(ids.begin(), ids.end(), item->ConfigId()) != ids.end();
}

BaseItem* ItemCopier::FirstCopyable(const BaseItem& machine) {
    for (const host::Handle<BaseItem>& child : machine.childItems) {
        if (CanCopy(machine, child.get())) return child.get();
    }
    return nullptr;
}

void ItemCopier::Copy(BaseItem& machine, const BaseItem& original, bool needCheckPlatform) {
    BaseItem* copy = ProductMaker::Create(machine, original.ConfigId());
    if (!copy) return;
    // The x stays where the copy was made; only the height is taken from the machine.
    copy->DropDown({copy->GetPosition().x, machine.GetPosition().y - DROP_BELOW, 0.0f}, needCheckPlatform);
    AudioManager::Instance().PlaySound(AudioConst::TAKE_PHOTO, 0);
    ItemPop::ShowEffect(EffectConst::EXPLODE_1, copy->GetPosition() + EFFECT_OFFSET, EFFECT_TIME);
}
