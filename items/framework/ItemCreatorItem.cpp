#include "items/framework/ItemCreatorItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/EffectManager.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// The new item falls from just below the point onto whatever lies under it.
constexpr float DROP_BELOW = 0.2f;
// The effects show above the new item, in front of it.
const host::Vec3 EFFECT_OFFSET{0.0f, 0.4f, -0.0004f};
constexpr float EFFECT_TIME = 1.0f;
constexpr float BLINK_TIME = 3.0f;
constexpr const char* BLINK_EFFECT = "efc_blink_1";

}  // namespace

// The tap chooses its own sound.
void ItemCreatorItem::PlayQuicklyClickSound() {}

void ItemCreatorItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const ItemData* row = itemData();
    AudioManager& audio = AudioManager::Instance();
    const std::string* id = CreatePoint::RandomId(row);
    if (!id || !archiveData || static_cast<int>(archiveData->createIndexs.size()) >= row->createAmount) {
        audio.PlaySound(AudioConst::ATM_ERROR, 0);
        return;
    }
    const host::Vec3 point = CreatePoint::Position(*this);
    BaseItem* item = ItemScene().CreateItem(*id, point.xy(), 0);
    if (item) {
        AddCreateItem(item);
        item->DropDown({point.x, point.y - DROP_BELOW, point.z}, true);
    }
    if (row->quicklyClickSound && !row->quicklyClickSound->empty()) {
        BaseItem::PlayQuicklyClickSound();
    } else {
        audio.PlaySound(AudioConst::EXPLODE, 0);
    }
    if (!item || row->effect.empty()) return;
    const host::Vec3 at = item->GetPosition() + EFFECT_OFFSET;
    EffectManager& effects = EffectManager::Instance();
    effects.ShowEffect(std::string(PathConst::EFFECT) + row->effect, at, EFFECT_TIME);
    effects.ShowEffect(std::string(PathConst::EFFECT) + BLINK_EFFECT, at, BLINK_TIME);
}
