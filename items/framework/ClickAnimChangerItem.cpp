/*
 * Toggles an item between two states on a tap, playing one frame animation forward or in reverse
 * and changing the collider's shape along with it. ResetState takes the state from the archive
 * data, QuicklyTouch flips it, and PackData writes it back. The state changes as the animation
 * starts, so a save made halfway through already holds the state the animation is heading for.
 */
#include "items/framework/ClickAnimChangerItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/TouchEventData.hpp"

void ClickAnimChangerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    frameAnim = modelTrans ? modelTrans->getComponent<FrameAnimation>() : nullptr;
}

void ClickAnimChangerItem::ResetState() {
    BaseItem::ResetState();
    const int saved = archiveData ? archiveData->state : 0;
    SetState(saved == 1 ? State::B : State::A);
    // SetState moves no frames, so a restored B has to jump to the last frame, or the picture
    // would not match the state.
    if (saved == 1) {
        if (FrameAnimation* frames = frameAnim.get()) frames->GotoLastFrame();
    }
}

void ClickAnimChangerItem::SetState(State val) {
    if (val == state) return;
    state = val;
    host::Transform* modelTrans = model.get();
    host::Transform* shape =
        modelTrans ? modelTrans->findChild(state == State::B ? "State2" : "State1") : nullptr;
    ColliderFromChild::Take(coll.get(), shape, false);
}

void ClickAnimChangerItem::PlayQuicklyClickSound() {
    const ItemData* row = itemData();
    const std::optional<std::vector<std::string>>* names = row ? &row->quicklyClickSound : nullptr;
    AudioManager& audio = AudioManager::Instance();
    if (!names || !*names || (*names)->empty()) {
        audio.PlaySound(AudioConst::BTN_1, 0);
    } else if ((*names)->size() < 2) {
        // A single sound: the base's random choice picks it.
        BaseItem::PlayQuicklyClickSound();
    } else {
        // QuicklyTouch calls this before it flips the state: leaving A plays sound 0, leaving B
        // plays sound 1.
        audio.PlaySound((**names)[state == State::B ? 1 : 0], 0);
    }
}

void ClickAnimChangerItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    FrameAnimation* frames = frameAnim.get();
    // A tap during the animation changes nothing, so a running animation is not turned round
    // halfway.
    if (!frames || frames->isPlaying) return;
    // The same name again within the repeat guard plays once: only a sound of the other state is heard.
    PlayQuicklyClickSound();
    if (state == State::B) {
        SetState(State::A);
        frames->PlayReversed();
    } else {
        SetState(State::B);
        frames->Play(false);
    }
}

void ClickAnimChangerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
