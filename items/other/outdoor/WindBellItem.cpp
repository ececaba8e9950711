/*
 * Rings the bell and starts its sway from the same tap, using the animation's playing flag to hold
 * back further taps.
 */
#include "items/other/outdoor/WindBellItem.hpp"

#include <string>

#include "core/constants/AudioConst.hpp"

void WindBellItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) frameAnim = modelTrans->getComponent<FrameAnimation>();
}

void WindBellItem::PlayClickSound() {}

void WindBellItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    FrameAnimation* bell = frameAnim.get();
    if (!bell || bell->isPlaying) return;
    const ItemData* row = itemData();
    // The row's own click sound comes first, through the base since the override here is empty;
    // otherwise the default bell sounds.
    if (row && row->clickSound && !row->clickSound->empty()) {
        BaseItem::PlayClickSound();
    } else {
        PlayAudio(std::string(AudioConst::WIND_BELL), false);
    }
    bell->Play(false);
}
