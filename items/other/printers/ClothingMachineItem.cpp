/*
 * Runs the printer as a small state machine in anim, with animTimer counting the seconds of the
 * current step. A garment button starts it: the door closes if something is inside, the print
 * waits behind it, Print swaps the garments, and the door opens again. Buttons answer only in
 * Static, so a run is not restarted halfway. Releasing the last child starts a separate closing
 * move that ends in Static without printing.
 */
#include "items/other/printers/ClothingMachineItem.hpp"

#include <algorithm>

#include "core/assets/AssetBundleManager.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"
#include "items/characters/ClothingItem.hpp"
#include "items/framework/DepthSystem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// The machine's parts in front of its front mask, the mask's lights in front of the mask.
constexpr float FRONT_PART_Z = -0.00002f;
constexpr float MASK_Z = -0.00001f;
// The pop shows at the print, in front of it.
const ItemPop PRINT_POP{{0.0f, 0.0f, -0.002f}, 1.0f, {0.0f, 0.0f, -0.002f}, 3.0f};

// Finds a child and sets its local depth in one go. A null parent or a missing child gives null,
// so calls can be chained without tests.
host::Transform* ChildAtZ(host::Transform* parent, const char* name, float z) {
    host::Transform* child = parent ? parent->findChild(name) : nullptr;
    if (child) child->setLocalZ(z);
    return child;
}

FrameAnimation* AnimOf(host::Transform* trans) {
    return trans ? trans->getComponent<FrameAnimation>() : nullptr;
}

}  // namespace

void ClothingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    InitFront(frontMask.get());
    minIconId = 1;
    // The range must be known before SetIcon, which wraps the saved number into it. A record state
    // of 0 lies below the first print and so shows the last one.
    maxIconId = static_cast<int>(AssetBundleManager::Instance().topsIcons.size());
    SetIcon(archiveData ? archiveData->state : 0);
    // Held garments are re-attached only after every item exists: the door is decided again then.
    PlaceDoor();
}

void ClothingMachineItem::InitFront(host::Transform* front) {
    host::Transform* display = ChildAtZ(front, "Display", FRONT_PART_Z);
    displaySpriteRenderer = display ? display->getComponent<host::SpriteRenderer>() : nullptr;
    leftBtn = display ? display->findChild("LeftBtn") : nullptr;
    rightBtn = display ? display->findChild("RightBtn") : nullptr;
    clothingSelector = ChildAtZ(front, "ClothingSelector", FRONT_PART_Z);
    // The order fixes the indexes TouchDown works with: 0 and 1 are the arrows, and garment button
    // i gets 2 + i. The arrows are listed even when null, so the garment indexes do not shift.
    std::vector<host::Transform*> buttons{leftBtn.get(), rightBtn.get()};
    if (const host::Transform* selector = clothingSelector.get()) {
        for (std::size_t i = 0; i < selector->childCount(); ++i) buttons.push_back(selector->child(i));
    }
    buttons_.Init(buttons);
    door = front ? front->findChild("Door") : nullptr;
    host::Transform* mask = ChildAtZ(front, "Mask", MASK_Z);
    leftLightAnim = AnimOf(ChildAtZ(mask, "LightLeft", MASK_Z));
    rightLightAnim = AnimOf(ChildAtZ(mask, "LightRight", MASK_Z));
    tipsAnim = AnimOf(ChildAtZ(mask, "Tips", MASK_Z));
    ChildAtZ(mask, "TipsMask", FRONT_PART_Z);
}

// With 12 prints, 0 becomes 12 and 13 becomes 1. Any number out of range goes to the opposite end,
// however far out it is.
void ClothingMachineItem::SetIcon(int id) {
    if (id < minIconId) {
        id = maxIconId;
    } else if (id > maxIconId) {
        id = minIconId;
    }
    iconId = id;
    if (host::SpriteRenderer* display = displaySpriteRenderer.get())
        display->setSprite(AssetBundleManager::Instance().GetTopsIcon(iconId));
}

void ClothingMachineItem::SetBtnState(host::Transform* trans, bool isDown) {
    ItemButtons::ShowDown(trans, isDown);
}

void ClothingMachineItem::ResetState() {
    BaseItem::ResetState();
    // The door's height is not saved; it follows from whether there are children.
    PlaceDoor();
}

void ClothingMachineItem::PlaceDoor() {
    SetDoorY(childItems.empty() ? DOWN_POSITION : UP_POSITION);
}

void ClothingMachineItem::SetDoorY(float y) {
    if (host::Transform* doorTrans = door.get()) doorTrans->setLocalY(y);
}

void ClothingMachineItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // While the door moves or a print is under way, presses are ignored, arrows included, so the
    // print chosen at the start is the one the garment gets.
    if (anim != Anim::Static) return;
    const int pressed = buttons_.IndexOf(
        ItemButtons::HitAt(object().world(), touchEventData.curPos, LayerConst::ITEM_CHECK_AREA));
    if (pressed < 0) return;
    if (pressed >= FIRST_GARMENT) {
        PressGarment(pressed);
        return;
    }
    SetIcon(pressed == LEFT ? iconId - 1 : iconId + 1);
    SetBtnState(buttons_.Button(pressed), true);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void ClothingMachineItem::PressGarment(int index) {
    // Tested before anything changes: at the limit the old garments stay in place and the door
    // does not move.
    if (!ProductMaker::BelowLimit(*this)) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
        return;
    }
    // Back to the child number in the garment row: button 3 is child 1.
    selectClothingIndex = index - FIRST_GARMENT;
    SetBtnState(buttons_.Button(index), true);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // Garments cannot be taken out from here until the door is fully open again.
    SetGarmentsColliderEnabled(false);
    // The door already stands closed over an empty machine, so the closing move is skipped and the
    // run takes 3 seconds instead of 4.
    if (childItems.empty()) {
        anim = Anim::StayDown;
        SetLightsPlaying(true);
    } else {
        anim = Anim::MoveDown1;
    }
    animTimer = 0.0f;
}

void ClothingMachineItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // Lets go of the pressed button wherever the finger is lifted, and in any step of the run.
    buttons_.Release();
}

// Children of other script types are left as they are.
void ClothingMachineItem::SetGarmentsColliderEnabled(bool val) {
    for (const host::Handle<BaseItem>& child : childItems) {
        if (child && child->ScriptType() == ItemScriptTypeConst::CLOTHING) child->SetColliderEnabled(val);
    }
}

void ClothingMachineItem::SetLightsPlaying(bool playing) {
    for (FrameAnimation* light : {leftLightAnim.get(), rightLightAnim.get(), tipsAnim.get()}) {
        if (!light) continue;
        if (playing) {
            light->Play(true);
        } else {
            light->Stop();
            // Stopping alone would leave the lights on whatever frame they had reached.
            light->GotoFirstFrame();
        }
    }
}

void ClothingMachineItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    animTimer += object().world().time().deltaTime;
    // The share of the door's way, held at 1 so that a late frame cannot carry it past its end. At
    // 0.5 s the door is halfway, at y 1.21.
    const float doorStep = std::min(animTimer / DOOR_TIME, 1.0f);
    switch (anim) {
        case Anim::MoveDown1:
        case Anim::MoveDown2:
            SetDoorY(MathUtil::Lerp(UP_POSITION, DOWN_POSITION, doorStep));
            if (animTimer < DOOR_TIME) break;
            // The two closing moves look the same and differ only in what follows: the first goes
            // on to the print, the second was started by the last release and simply ends.
            if (anim == Anim::MoveDown1) {
                anim = Anim::StayDown;
                SetLightsPlaying(true);
            } else {
                anim = Anim::Static;
            }
            animTimer = 0.0f;
            break;
        case Anim::StayDown:
            if (animTimer < PRINT_TIME) break;
            // Must come before the new state is set: a release during Print that empties the
            // machine puts MoveDown2 into anim, and the next line replaces it with the opening
            // move.
            Print();
            anim = Anim::MoveUp1;
            animTimer = 0.0f;
            break;
        case Anim::MoveUp1:
            SetDoorY(MathUtil::Lerp(DOWN_POSITION, UP_POSITION, doorStep));
            // Called on each frame of the opening; after the first one the lights are already at
            // rest.
            SetLightsPlaying(false);
            if (animTimer < DOOR_TIME) break;
            anim = Anim::Static;
            animTimer = 0.0f;
            // Gives the new garment its collider, which Print turned off.
            SetGarmentsColliderEnabled(true);
            break;
        case Anim::Static:
            break;
    }
}

// Replaces the garments held with one new garment. The archive indexes are gathered first and the
// removals fired afterwards, so the loop over childItems has ended before that list changes.
void ClothingMachineItem::Print() {
    garments_.clear();
    for (const host::Handle<BaseItem>& child : childItems) {
        if (child && child->ScriptType() == ItemScriptTypeConst::CLOTHING)
            garments_.push_back(child->Index());
    }
    // Removing a garment releases it from the machine, which changes the list of children.
    for (const std::uint32_t index : garments_)
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, index));
    const host::Transform* selector = clothingSelector.get();
    // The button row gives the garment's id by the child's name, so without that child nothing can
    // be made. The old garments are gone by then.
    if (!selector || selectClothingIndex >= static_cast<int>(selector->childCount())) return;
    const host::Vec3 at = GetPosition();
    BaseItem* item = ItemScene().CreateItem(selector->child(selectClothingIndex)->name(), at.xy(), 0);
    if (!item) return;
    AttachItem(item, DepthType::Front, AttachType::PlacePoint, true);
    // An item of another class is still attached and counted, but gets no print.
    if (auto* garment = dynamic_cast<ClothingItem*>(item)) {
        garment->CheckState();
        garment->SetIcon(iconId);
    }
    AddCreateItem(item);
    // Taken out only once the door is open.
    item->SetColliderEnabled(false);
    if (item->depthSystem) item->depthSystem->SortBaseNode();
    PRINT_POP.Show(item->GetPosition());
}

void ClothingMachineItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (!childItems.empty()) return;
    // The last child has left, so the door closes; the timer restarts because the closing is timed
    // from this moment.
    anim = Anim::MoveDown2;
    animTimer = 0.0f;
}

void ClothingMachineItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Init reads this number back through SetIcon, so it is wrapped again if the number of prints
    // has changed.
    obj.Set(AttributeName::STATE, JsonValue(iconId));
}
