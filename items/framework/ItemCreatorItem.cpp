#include "items/framework/ItemCreatorItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// The new item falls from just below the point onto whatever lies under it.
constexpr float DROP_BELOW = 0.2f;
// The effects show above the new item, in front of it.
const host::Vec3 EFFECT_OFFSET{0.0f, 0.4f, -0.0004f};
constexpr float EFFECT_TIME = 1.0f;
constexpr float BLINK_TIME = 3.0f;

}  // namespace

// The tap chooses its own sound.
void ItemCreatorItem::PlayQuicklyClickSound() {}

void ItemCreatorItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const ItemData* row = itemData();
    AudioManager& audio = AudioManager::Instance();
    if (!ProductMaker::CanMake(*this)) {
        audio.PlaySound(AudioConst::ATM_ERROR, 0);
        return;
    }
    BaseItem* item = ProductMaker::Make(*this, DROP_BELOW);
    if (row->quicklyClickSound && !row->quicklyClickSound->empty()) {
        BaseItem::PlayQuicklyClickSound();
    } else {
        audio.PlaySound(AudioConst::EXPLODE, 0);
    }
    if (!item || row->effect.empty()) return;
    ItemPop{.explodeOffset = EFFECT_OFFSET,
            .explodeTime = EFFECT_TIME,
            .blinkOffset = EFFECT_OFFSET,
            .blinkTime = BLINK_TIME,
            .explodeEffect = row->effect}
        .ShowEffects(item->GetPosition());
}
