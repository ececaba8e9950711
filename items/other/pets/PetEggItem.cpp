/*
 * Swaps the egg for a randomly drawn pet, puts the pet where the egg was, and plays the sound and
 * effects. CreatePet needs the egg still in its holder when called, as it reads the place from
 * there.
 */
#include "items/other/pets/PetEggItem.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"

namespace {
// The burst and the sparkle of a hatching, over the egg and in front of everything.
constexpr host::Vec3 BURST_OFFSET{0.0f, 0.6f, -1.0f};
constexpr float BURST_TIME = 1.0f;
constexpr host::Vec3 BLINK_OFFSET{0.0f, 0.4f, -1.0f};
constexpr float BLINK_TIME = 3.0f;

}  // namespace

void PetEggItem::CreatePet() {
    const ItemData* row = itemData();
    if (!row || !row->changeIds || row->changeIds->empty()) return;
    // Holder, attach type, depth and position are noted before ChangeItem, because the change
    // releases the egg from its holder.
    BaseItem* parent = parentItem.get();
    const AttachType oldAttachType = attachType;
    const DepthType oldDepthType = depthSystem ? depthSystem->depthType : DepthType::Front;
    const host::Vec3 at = GetPosition();
    const std::vector<std::string>& ids = *row->changeIds;
    // Copied: the change gives the egg's record the pet's row.
    const std::string id =
        ids[static_cast<std::size_t>(host::random().range(0, static_cast<int>(ids.size())))];
    BaseItem* pet = ItemScene().ChangeItem(this, id);
    // Without a pet there is no sound or effect either.
    if (!pet) return;
    if (parent) {
        parent->AttachItem(pet, oldDepthType, oldAttachType, true);
    } else {
        // An egg that had no holder leaves its pet to drop from the noted position.
        pet->DropDown(at, true);
    }
    if (pet->depthSystem) pet->depthSystem->SortBaseNode();
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE, 0);
    ItemPop::ShowEffect("efc_explode_1", at + BURST_OFFSET, BURST_TIME);
    ItemPop::ShowEffect("efc_blink_1", at + BLINK_OFFSET, BLINK_TIME);
}
