/*
 * Runs the sliding doors as a two-stage movement. A tap flips the state at once and starts the
 * timer; the after-frame step then carries the panels through stage 0 and stage 1, and further
 * taps are dropped until both are done. The panel positions come from one function of stage and
 * openness, which the reset uses as well, so a door placed at rest and a door that has finished
 * moving stand in the same spot.
 */
#include "items/other/doors/DoubleSlidingDoorItem.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
// Each stage takes 2 s.
constexpr float ANIM_SPEED = 0.5f;
constexpr std::size_t DISTANCE_COUNT = 4;
}  // namespace

void DoubleSlidingDoorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    host::Transform* modelTrans = object().findChild("Model");
    // The container's Init applies the state, so the door boxes must be known before it runs.
    doors.Find(modelTrans, "双开滑动门配置错误！");
    ContainerItem::Init(std::move(data));
    // The panels slide in front of the contents, so they hang under the front mask when there is one.
    host::Transform* panels = frontMask ? frontMask.get() : modelTrans;
    leftDoor1 = panels ? panels->findChild("LeftDoor") : nullptr;
    leftDoor2 = leftDoor1 ? leftDoor1->findChild("Door") : nullptr;
    rightDoor1 = panels ? panels->findChild("RightDoor") : nullptr;
    rightDoor2 = rightDoor1 ? rightDoor1->findChild("Door") : nullptr;
    const ItemData* row = itemData();
    const std::string_view text = row ? std::string_view(row->scriptParams) : std::string_view();
    // Four distances need exactly three commas. An empty text or one of another length stops here,
    // before the parser sees it, and the default distances stay.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) != DISTANCE_COUNT - 1) return;
    const std::vector<float> distances =
        ScriptParams::NumberList<float>(text, ScriptParams::RefusedPrefix(ConfigId()));
    // The distances are taken all together or not at all, so a list that parsed short never mixes
    // with the defaults.
    if (distances.size() != DISTANCE_COUNT) return;
    door1MinX = distances[0];
    door1MaxX = distances[1];
    door2MinX = distances[2];
    door2MaxX = distances[3];
}

void DoubleSlidingDoorItem::ResetState() {
    BaseItem::ResetState();
    SetState(static_cast<int>(state));
    const bool isOpen = state == State::Open;
    for (int stage : {0, 1}) PlacePanels(stage, LeftPanelX(stage, isOpen));
}

float DoubleSlidingDoorItem::LeftPanelX(int stage, bool isOpen) const {
    if (stage == 0) return isOpen ? -door1MaxX : -door1MinX;
    return isOpen ? door2MinX : door2MaxX;
}

void DoubleSlidingDoorItem::PlacePanels(int stage, float leftX) {
    VelTransform::SetLocalX((stage == 0 ? leftDoor1 : leftDoor2).get(), leftX);
    VelTransform::SetLocalX((stage == 0 ? rightDoor1 : rightDoor2).get(), -leftX);
}

void DoubleSlidingDoorItem::QuicklyTouch(TouchEventData&) {
    // The movement is computed from one resting end to the other, so it may only begin while the
    // panels stand still.
    if (anim != Anim::Static) return;
    const bool opening = state == State::Close;
    anim = opening ? Anim::Open : Anim::Close;
    PlayOCSound(opening);
    SetState(static_cast<int>(opening ? State::Open : State::Close));
    animTimer = 0.0f;
    animStage = 0;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void DoubleSlidingDoorItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    animTimer = std::min(animTimer + ANIM_SPEED * object().world().time().deltaTime, 1.0f);
    const bool opening = anim == Anim::Open;
    // The start is the resting place of the opposite state. Opening stage 0 with the timer at 0.5
    // gives -7.5 + (-12.35 + 7.5) * 0.5 = -9.925.
    const float from = LeftPanelX(animStage, !opening);
    const float to = LeftPanelX(animStage, opening);
    PlacePanels(animStage, from + (to - from) * animTimer);
    if (animTimer < 1.0f) return;
    animTimer = 0.0f;
    if (animStage == 0) {
        animStage = 1;
    } else {
        anim = Anim::Static;
    }
}

void DoubleSlidingDoorItem::SetOpenColl() {
    doors.TakeOpen();
}

void DoubleSlidingDoorItem::SetCloseColl() {
    doors.TakeClose();
}
