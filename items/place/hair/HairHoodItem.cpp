/*
 * A state machine, stepped once a frame, carries the hood through its run: MoveDown, StayDown1,
 * StayDown2, MoveUp and back to Static, or Error and back to Static. Derived hoods start it from
 * their press handlers and supply ApplyLook, which is called on the change from StayDown1 to
 * StayDown2. The states share stateTime, so both starts set it to zero. Init finds the confirm
 * button, and a derived Init that uses it has to call this one first.
 */
#include "items/place/hair/HairHoodItem.hpp"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

// Hood heights while it moves: it takes half the state's time to arrive.
constexpr float MOVE_DOWN_END = 0.7f;
constexpr float MOVE_UP_END = 0.5f;
constexpr float STAY_BEFORE_CHANGE = 0.65f;
constexpr float STAY_AFTER_CHANGE = 1.6f;
// The wobble: 0.2 down and back, each in ERROR_HALF seconds.
constexpr float ERROR_DROP = 0.2f;
constexpr float ERROR_HALF = 0.2f;
constexpr float ERROR_BACK_LOW = 2.4f;
constexpr host::Vec3 LOOK_EFFECT_OFFSET{0.0f, 2.8f, -0.001f};
constexpr ItemPop LOOK_POP{LOOK_EFFECT_OFFSET, 2.0f, LOOK_EFFECT_OFFSET, 3.0f};
constexpr float HEAD_COVER_Z = 0.00002f;
constexpr float BUTTON_Z = -0.00001f;

}  // namespace

void HairHoodItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    headCover = modelTrans ? modelTrans->findChild("HeadCover") : nullptr;
    VelTransform::SetLocalZ(headCover, HEAD_COVER_Z);
    confirmBtn = headCover ? headCover->findChild("ConfirmBtn") : nullptr;
    if (host::Transform* btn = confirmBtn.get()) btn->setLayer(LayerConst::ITEM_CHECK_AREA);
    VelTransform::SetLocalZ(confirmBtn, BUTTON_Z);
}

void HairHoodItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    switch (state) {
        case State::Static:
            return;
        case State::MoveDown:
            // stateTime runs at half speed here and is doubled again for the height, so the travel
            // takes 1 s. The state ends at 0.7, which is 1.4 s of real time, and the hood
            // therefore rests in its low position for the last 0.4 s.
            stateTime += dt / 2.0f;
            SetHoodHeights(2.0f * stateTime, UP_POSITION, DOWN_POSITION, BACK_UP_POSITION,
                           BACK_DOWN_POSITION);
            if (stateTime < MOVE_DOWN_END) return;
            state = State::StayDown1;
            stateTime = 0.0f;
            if (selectCharacter) AudioManager::Instance().PlaySound(AudioConst::HAIR_CHANGE, 0);
            return;
        case State::StayDown1:
            stateTime += dt;
            if (stateTime <= STAY_BEFORE_CHANGE) return;
            state = State::StayDown2;
            stateTime = 0.0f;
            // This comes about 2.05 s after the press: 1.4 s of MoveDown and 0.65 s of StayDown1.
            FinishLook();
            return;
        case State::StayDown2:
            stateTime += dt;
            if (stateTime <= STAY_AFTER_CHANGE) return;
            state = State::MoveUp;
            stateTime = 0.0f;
            return;
        case State::MoveUp:
            stateTime += dt / 2.0f;
            SetHoodHeights(2.0f * stateTime, DOWN_POSITION, UP_POSITION, BACK_DOWN_POSITION,
                           BACK_UP_POSITION);
            // At 0.5 the doubled time is 1, so the state ends just as the hood reaches its upper
            // position.
            if (stateTime < MOVE_UP_END) return;
            state = State::Static;
            stateTime = 0.0f;
            return;
        case State::Error:
            stateTime += dt;
            // With an upper position of 5.0, the hood is at 4.9 after 0.1 s, at 4.8 after 0.2 s
            // and at 4.9 again after 0.3 s.
            if (stateTime <= ERROR_HALF) {
                SetHoodHeights(stateTime / ERROR_HALF, UP_POSITION, UP_POSITION - ERROR_DROP,
                               BACK_UP_POSITION, ERROR_BACK_LOW);
            } else if (stateTime <= 2.0f * ERROR_HALF) {
                SetHoodHeights((stateTime - ERROR_HALF) / ERROR_HALF, UP_POSITION - ERROR_DROP, UP_POSITION,
                               ERROR_BACK_LOW, BACK_UP_POSITION);
            } else {
                state = State::Static;
            }
            return;
    }
}

void HairHoodItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    buttons.Release();
    // Needed besides Release because HairMachineBBItem shows the button down itself, without a
    // press going through buttons.
    SetBtnConfirmState(false);
}

// Callers check for Static first. A second start during a run could replace selectCharacter, and
// the first character's collider would then stay off, since FinishLook turns it on for the
// selected one alone.
void HairHoodItem::StartRun() {
    stateTime = 0.0f;
    if (CharacterItem* character = FindSeatedCharacter()) {
        selectCharacter = character;
        // Not to be picked up from under the hood.
        character->SetColliderEnabled(false);
        state = State::MoveDown;
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    } else {
        StartError();
    }
}

void HairHoodItem::StartError() {
    stateTime = 0.0f;
    state = State::Error;
    AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
}

void HairHoodItem::SetBtnConfirmState(bool isDown) {
    ItemButtons::ShowDown(confirmBtn.get(), isDown);
}

// Children that are not seats are skipped, and an empty seat passes the search on to the next, so
// the order of childItems decides who is styled.
CharacterItem* HairHoodItem::FindSeatedCharacter() const {
    for (const host::Handle<BaseItem>& seatHandle : childItems) {
        BaseItem* seat = seatHandle.get();
        const ItemData* seatRow = seat ? seat->itemData() : nullptr;
        if (!seatRow || !seatRow->canSit) continue;
        for (const host::Handle<BaseItem>& sitter : seat->childItems) {
            BaseItem* item = sitter.get();
            if (item && item->ScriptType() == ItemScriptTypeConst::CHARACTER)
                return dynamic_cast<CharacterItem*>(item);
        }
    }
    return nullptr;
}

void HairHoodItem::SetHoodHeights(float t, float hoodFrom, float hoodTo, float backFrom, float backTo) {
    // The cap is relied on: MoveDown keeps calling with t up to about 1.4, which would otherwise
    // carry the hood past its target.
    t = std::clamp(t, 0.0f, 1.0f);
    VelTransform::SetLocalY(headCover, std::lerp(hoodFrom, hoodTo, t));
    VelTransform::SetLocalY(backMask, std::lerp(backFrom, backTo, t));
}

void HairHoodItem::FinishLook() {
    CharacterItem* character = selectCharacter.get();
    if (!character) return;
    ApplyLook(*character);
    // Undoes what StartRun did to the collider, even when ApplyLook gave no new look; a return
    // before this line would leave the character impossible to pick up.
    character->SetColliderEnabled(true);
    LOOK_POP.ShowEffects(character->GetPosition());
}
