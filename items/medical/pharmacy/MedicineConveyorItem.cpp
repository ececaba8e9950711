/*
 * Runs the pill conveyor from button press to belt end. Init ties each button to an icon whose
 * name is the id of the pill to create. A press goes through CreatePill, which checks the limit,
 * puts the new pill on the belt and starts a run; AfterFrameStep then advances the run through
 * RunBelt. Changes to the created or attached items end in UpdatePillState, which shows or hides
 * the icons by counting childItems.
 */
#include "items/medical/pharmacy/MedicineConveyorItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/DepthSystem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/TouchEventData.hpp"

void MedicineConveyorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    buttons_.Init(
        {modelTrans->findChild("Btn1"), modelTrans->findChild("Btn2"), modelTrans->findChild("Btn3")});
    createPoint_ = modelTrans->findChild("CreatePoint");
    for (int i = 0; i < PILL_KINDS; ++i) {
        const host::Transform* holder = modelTrans->findChild(std::to_string(i + 1));
        // The icon is the first child of the holder "1", "2" or "3". Without one the id stays
        // empty and a press on that button is refused.
        host::Transform* icon = holder && holder->childCount() > 0 ? holder->child(0) : nullptr;
        pillTrans[i] = icon;
        pillIds[i] = icon ? icon->name() : std::string();
    }
    InitBelt();
    // Comes last because it reads the icons and ids filled in above.
    UpdatePillState();
}

void MedicineConveyorItem::InitBelt() {
    const host::Transform* mask = backMask.get();
    // Without two slats there is no spacing: the belt then stands still.
    if (!belt.Init(mask ? mask->findChild("Conveyor") : nullptr))
        Trace::LogError("药品传送带缺少传送带条 " + ConfigId(), &object());
}

void MedicineConveyorItem::ResetState() {
    BaseItem::ResetState();
    UpdatePillState();
}

void MedicineConveyorItem::AddCreateItem(BaseItem* item) {
    // The base step goes first, so the count sees the items as that step leaves them.
    BaseItem::AddCreateItem(item);
    UpdatePillState();
}

void MedicineConveyorItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    UpdatePillState();
}

void MedicineConveyorItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    UpdatePillState();
}

int MedicineConveyorItem::GetCreateNum(const std::string& id) const {
    return static_cast<int>(std::ranges::count_if(
        childItems, [&id](const host::Handle<BaseItem>& child) { return child && child->ConfigId() == id; }));
}

void MedicineConveyorItem::UpdatePillState() {
    const ItemData* row = itemData();
    // Without a row the limit is 0 and every icon is hidden. With a limit of 2, one pill on the
    // belt leaves its icon shown and the second hides it.
    const int limit = row ? row->createAmount : 0;
    for (int i = 0; i < PILL_KINDS; ++i) {
        if (host::Transform* icon = pillTrans[i].get()) icon->setActive(GetCreateNum(pillIds[i]) < limit);
    }
}

void MedicineConveyorItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    const int pressed = buttons_.Press(object().world(), touchEventData.curPos);
    if (pressed >= 0) CreatePill(pressed);
}

void MedicineConveyorItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    buttons_.Release();
}

void MedicineConveyorItem::CreatePill(int index) {
    AudioManager& audio = AudioManager::Instance();
    // One run at a time: a press during a run gives just the error sound and leaves the timer
    // alone.
    if (anim == Anim::Running) {
        audio.PlaySound(AudioConst::ERROR, 0);
        return;
    }
    audio.PlaySound(AudioConst::BTN_1, 0);
    const host::Transform* icon = pillTrans[index].get();
    const ItemData* row = itemData();
    if (!icon || !icon->activeSelf() || !row || GetCreateNum(pillIds[index]) >= row->createAmount) {
        audio.PlaySound(AudioConst::ERROR, 0);
        return;
    }
    const host::Transform* point = createPoint_.get();
    const host::Vec3 at = point ? point->position() : GetPosition();
    BaseItem* pill = ItemScene().CreateItem(pillIds[index], at.xy(), 0);
    if (!pill) return;
    pill->PlayDragRotateAnim(true);
    AttachItem(pill, DepthType::Back, AttachType::Place, false);
    AddCreateItem(pill);
    // Reached only when a pill was made, so a failed creation leaves the belt standing and the
    // buttons usable.
    anim = Anim::Running;
    animTimer = 0.0f;
    belt.Restart();
    if (depthSystem) depthSystem->SortBaseNode();
}

void MedicineConveyorItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim == Anim::Running) RunBelt(object().world().time().deltaTime);
}

void MedicineConveyorItem::RunBelt(float dt) {
    // The timer is the fraction of the run, not seconds: a frame of 0.02 s adds 0.005, and the cap
    // ends the run at exactly 1.
    animTimer = std::min(animTimer + dt / RUN_TIME, 1.0f);
    belt.MoveTo(animTimer);
    if (animTimer >= 1.0f) {
        anim = Anim::Static;
        animTimer = 0.0f;
    }
    // Also runs in the frame that ends the run, so the items get the belt's last step too.
    belt.Carry(childItems, BELT_END_X);
}
