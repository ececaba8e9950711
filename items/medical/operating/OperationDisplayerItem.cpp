/*
 * Slides the overhead screen and swaps the panel it shows. Opening and closing set the target of
 * the slide, which the frame step then follows, and go through SetState to ChangeType, which alone
 * builds and removes panels. Each panel is a fresh copy of a hidden template with its component
 * added, and is thrown away on the next change, so no game keeps its progress. Touches go to the
 * current panel through selectScript, except a press on the up button.
 */
#include "items/medical/operating/OperationDisplayerItem.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/operating/panels/Game1Component.hpp"
#include "items/medical/operating/panels/Game2Component.hpp"
#include "items/medical/operating/panels/Game3Component.hpp"
#include "items/medical/operating/panels/Game4Component.hpp"
#include "items/medical/operating/panels/Game5Component.hpp"
#include "items/medical/operating/panels/Game6Component.hpp"
#include "items/medical/operating/panels/Game7Component.hpp"
#include "items/medical/operating/panels/Game8Component.hpp"
#include "items/medical/operating/panels/MainComponent.hpp"
#include "items/medical/operating/panels/PanelTouch.hpp"

namespace {

using AddPanel = Operation::OperationComponent* (*)(host::Transform& copy);

// Gives every panel class a plain function of the same signature, so the table below can hold them
// as pointers.
template <class Panel>
Operation::OperationComponent* Add(host::Transform& copy) {
    return copy.addComponent<Panel>();
}

struct PanelKind {
    const char* templateName;
    // Null for a game this screen does not have yet.
    AddPanel add;
};

// By type less one.
constexpr PanelKind PANEL_KINDS[OperationDisplayerItem::PANEL_COUNT] = {
    {"Main", &Add<Operation::MainComponent>},   {"Game1", &Add<Operation::Game1Component>},
    {"Game2", &Add<Operation::Game2Component>}, {"Game3", &Add<Operation::Game3Component>},
    {"Game4", &Add<Operation::Game4Component>}, {"Game5", &Add<Operation::Game5Component>},
    {"Game6", &Add<Operation::Game6Component>}, {"Game7", &Add<Operation::Game7Component>},
    {"Game8", &Add<Operation::Game8Component>},
};

}  // namespace

// Without a model the panel and button handles stay empty. ChangeType then finds no template and
// builds nothing.
void OperationDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    for (int i = 0; i < PANEL_COUNT; ++i) {
        host::Transform* demo = modelTrans->findChild(PANEL_KINDS[i].templateName);
        // The templates are only copied; they never show or take a touch themselves.
        if (demo) demo->setActive(false);
        panels[i] = demo;
    }
    btnUp = modelTrans->findChild("BtnUp");
}

void OperationDisplayerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // An exact comparison is enough here, because the step below is cut off at targetVal and so
    // ends on that very value.
    if (curVal == targetVal) {
        RemoveAudioPlayer();
        return;
    }
    // The whole way from 4.8 to 14.3 is 9.5 units, at 5 a second 1.9 s.
    const float step = SPEED * object().world().time().deltaTime;
    curVal = curVal > targetVal ? std::max(targetVal, curVal - step) : std::min(targetVal, curVal + step);
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalY(curVal);
}

void OperationDisplayerItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // Once it is closing, the screen takes no new press, so the button cannot restart the slide.
    if (state == State::Closing) return;
    host::Transform* modelTrans = model.get();
    host::Object* hit = modelTrans
                            ? Operation::HitIn(*modelTrans, touchEventData.curPos, LayerConst::DEFAULT, hits_)
                            : nullptr;
    // The test of hit matters when the model has no button: a press that hits nothing would
    // otherwise compare null with null and close the screen.
    if (hit && hit == btnUp.get()) {
        CloseDisplayer();
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
        // The panel is already gone here, so the move and the lift of this same press reach none.
        return;
    }
    if (Operation::OperationComponent* panel = selectScript.get()) panel->TouchDown(touchEventData);
}

void OperationDisplayerItem::TouchMove(TouchEventData& touchEventData) {
    BaseItem::TouchMove(touchEventData);
    if (Operation::OperationComponent* panel = selectScript.get()) panel->TouchMove(touchEventData);
}

void OperationDisplayerItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    if (Operation::OperationComponent* panel = selectScript.get()) panel->TouchUp(touchEventData);
}

// Leaves curVal and targetVal as they are; while they are equal the frame step does not touch the
// height set here.
void OperationDisplayerItem::SetRunningState() {
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalY(MIN_Y);
    SetState(static_cast<int>(State::Running));
}

void OperationDisplayerItem::OpenDisplayer() {
    if (host::Transform* modelTrans = model.get()) curVal = modelTrans->localPosition().y;
    targetVal = MIN_Y;
    SetState(static_cast<int>(State::Running));
}

// The start is read from the model because curVal may not match it: after SetRunningState on a new
// screen the model is at 4.8 while curVal is still 0. OpenDisplayer does the same.
void OperationDisplayerItem::CloseDisplayer() {
    if (host::Transform* modelTrans = model.get()) curVal = modelTrans->localPosition().y;
    targetVal = MAX_Y;
    SetState(static_cast<int>(State::Closing));
}

// Running always asks for the menu, which also replaces a game being shown; any other number
// closes and removes the panel.
void OperationDisplayerItem::SetState(int val) {
    state = val == static_cast<int>(State::Running) ? State::Running : State::Closing;
    ChangeType(state == State::Running ? Type::Main : Type::None);
}

void OperationDisplayerItem::ChangeType(Type val) {
    if (val == type) return;
    // Type less one is the index in both tables: Game3 is 4, so row 3. None gives -1, which is
    // never used as an index because the function returns before building.
    const int kind = static_cast<int>(val) - 1;
    if (val != Type::None) {
        if (kind < 0 || kind >= PANEL_COUNT) return;
        if (!panels[kind] || !PANEL_KINDS[kind].add) {
            Trace::LogError(
                std::string("手术屏幕缺少面板 ") + PANEL_KINDS[kind].templateName + " " + ConfigId(),
                &object());
            return;
        }
    }
    // Reached only after the checks, so a refused request has not yet touched the old panel or
    // type.
    type = val;
    ResetSelectObject();
    if (val == Type::None) return;
    host::Transform* copy = CreateNewObject(*panels[kind]);
    selectObj = copy;
    Operation::OperationComponent* panel = PANEL_KINDS[kind].add(*copy);
    selectScript = panel;
    // Set once addComponent has returned, so a panel cannot use displayer in its constructor.
    panel->displayer = this;
}

host::Transform* OperationDisplayerItem::CreateNewObject(const host::Transform& demo) {
    host::Transform* copy = object().world().copy(demo, model.get(), false);
    copy->setLocalScale(demo.localScale());
    copy->setLocalPosition(demo.localPosition());
    // Init switched the template off, so the copy is switched on explicitly.
    copy->setActive(true);
    return copy;
}

void OperationDisplayerItem::ResetSelectObject() {
    // The effects go back to the pool before their panel goes, so none is destroyed with it.
    if (Operation::OperationComponent* panel = selectScript.get()) panel->CleanUp();
    if (host::Transform* shown = selectObj.get()) {
        // Hidden now (no further touch or step reaches it), destroyed at the end of the frame, so a panel
        // that goes back to the menu from inside its own touch handler finishes that handler safely.
        shown->setActive(false);
        shown->destroy();
    }
    // The object lives on until the end of the frame, so the handles are emptied here to keep
    // later touches of this frame from it.
    selectObj = {};
    selectScript = {};
}
