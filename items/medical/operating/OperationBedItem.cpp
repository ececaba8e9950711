/*
 * Slides the bed's top on a tap and keeps the screen and the heart monitor in step with the
 * patients on it. A tap takes the next row of CYCLE and starts a slide, which the frame step plays
 * out and during which further taps are dropped. Attaching and releasing a character drive the
 * other two items, found through the place and each allowed to be missing. Only the state is saved
 * on top of the base data, and ResetState turns it back into a height.
 */
#include "items/medical/operating/OperationBedItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/OperationDisplayerItem.hpp"
#include "items/medical/operating/OperationECGItem.hpp"

namespace {

// One step of the cycle: the state it leads to and the local heights it slides between. The middle
// height has two states so that the next tap knows its direction: Y_2_3 goes on up to 2.05, Y_2_1
// back down to 1.45. The rows below must keep the order of State's numbers, since the state is the
// index.
struct Change {
    OperationBedItem::State to;
    float from;
    float target;
};

// The cycle of taps, indexed by the state it leaves.
constexpr Change CYCLE[] = {
    {OperationBedItem::State::Y_2_3, OperationBedItem::Y_1, OperationBedItem::Y_2},
    {OperationBedItem::State::Y_3, OperationBedItem::Y_2, OperationBedItem::Y_3},
    {OperationBedItem::State::Y_2_1, OperationBedItem::Y_3, OperationBedItem::Y_2},
    {OperationBedItem::State::Y_1, OperationBedItem::Y_2, OperationBedItem::Y_1},
};

constexpr float CHANGE_SECONDS = 1.0f;

}  // namespace

void OperationBedItem::ResetState() {
    BaseItem::ResetState();
    SetState(archiveData ? archiveData->state : 0);
}

void OperationBedItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    timer += object().world().time().deltaTime;
    const float t = std::clamp(timer / CHANGE_SECONDS, 0.0f, 1.0f);
    // Worked out from both ends instead of added up frame by frame: from 1.45 to 1.75, half a
    // second gives 1.60. With t held at 1, a late last frame still lands on the target.
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalY(curVal + (targetVal - curVal) * t);
    if (timer >= CHANGE_SECONDS) isPlayAnim = false;
}

void OperationBedItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // The start height comes from the table, not from the model, so a tap accepted in mid-slide
    // would make the top jump.
    if (isPlayAnim) return;
    const Change& change = CYCLE[static_cast<int>(state)];
    // The state changes before the slide begins, so a save taken during it stores the height the
    // top is heading for.
    state = change.to;
    curVal = change.from;
    targetVal = change.target;
    AudioManager::Instance().PlaySound(AudioConst::OPERATION_BED_1, 0);
    isPlayAnim = true;
    timer = 0.0f;
}

bool OperationBedItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                  bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (!item || item->ScriptType() != ItemScriptTypeConst::CHARACTER) return true;
    // Both calls ask for the menu, so a second patient laid down while a game is shown brings the
    // menu back. The monitor ignores a start while it is running.
    if (OperationDisplayerItem* screen = Screen()) {
        // A patient restored while the place is built finds the screen down already.
        if (updatePosition)
            screen->SetRunningState();
        else
            screen->OpenDisplayer();
    }
    if (OperationECGItem* monitor = Monitor()) monitor->IsRunning(true);
    return true;
}

void OperationBedItem::ReleaseAttachItem(BaseItem* item) {
    // The base call goes first, because HasCharacter below has to judge childItems as they are
    // after the release.
    BaseItem::ReleaseAttachItem(item);
    if (!item || item->ScriptType() != ItemScriptTypeConst::CHARACTER) return;
    if (auto* character = dynamic_cast<CharacterItem*>(item))
        character->ChangeFaceAnimation(Face::State::Happy);
    // Another patient still lying there keeps the screen down and the monitor running.
    if (HasCharacter()) return;
    if (OperationDisplayerItem* screen = Screen()) screen->CloseDisplayer();
    if (OperationECGItem* monitor = Monitor()) monitor->IsRunning(false);
}

void OperationBedItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void OperationBedItem::SetState(int val) {
    // A saved number outside the cycle reads as the low bed.
    state = val >= 0 && val <= static_cast<int>(State::Y_2_1) ? static_cast<State>(val) : State::Y_1;
    // Both middle states, 1 and 3, fall through to Y_2.
    const float height = state == State::Y_1 ? Y_1 : state == State::Y_3 ? Y_3 : Y_2;
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalY(height);
}

// Null when the place has no such item or it is of another class, so callers test the result.
// Monitor works the same way.
OperationDisplayerItem* OperationBedItem::Screen() {
    if (!displayer)
        displayer = dynamic_cast<OperationDisplayerItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::OPERATION_DISPLAYER));
    return displayer.get();
}

OperationECGItem* OperationBedItem::Monitor() {
    if (!ecg)
        ecg = dynamic_cast<OperationECGItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::OPERATION_ECG));
    return ecg.get();
}

bool OperationBedItem::HasCharacter() const {
    return std::any_of(childItems.begin(), childItems.end(), [](const host::Handle<BaseItem>& child) {
        // A child handle may be empty; it counts as no patient.
        const BaseItem* on = child.get();
        return on && on->ScriptType() == ItemScriptTypeConst::CHARACTER;
    });
}
