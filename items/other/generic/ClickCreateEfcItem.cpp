/*
 * Answers a tap with the button sound and a timed effect, both skipped when the row is missing or
 * names no effect.
 */
#include "items/other/generic/ClickCreateEfcItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "items/framework/ItemPop.hpp"

namespace {
constexpr float kEffectTime = 3.0f;
}  // namespace

void ClickCreateEfcItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const ItemData* row = itemData();
    if (!row || row->effect.empty()) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // Without this marker the sound has already played and just the effect is left out.
    const host::Transform* point = model ? model->find("CreatePoint") : nullptr;
    if (point) ItemPop::ShowEffect(row->effect, point->position(), kEffectTime);
}
