/*
 * Makes a mask from the pictures chosen on the option buttons and carries it out on a belt. Each
 * option button steps through its own pictures; the confirm button creates the mask at once and
 * starts a run of lamp, then belt, which the frame step advances. While anim is Running no button
 * answers. The option lists are filled together and share one index, which is also the mask part's
 * number.
 */
#include "items/other/printers/MaskMakerItem.hpp"

#include <algorithm>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/DepthSystem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/other/printers/ComponentMaskItem.hpp"

namespace {

// The machine's own clips, played on its voice: the lamp's hum, then the belt's start.
const std::string LAMP_CLIP = "sound_mask_maker_1";
const std::string BELT_CLIP = "sound_mask_maker_2";

}  // namespace

void MaskMakerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    if (host::Transform* lamp = modelTrans->findChild("Lamp"))
        lampAnim = lamp->getComponent<FrameAnimation>();
    btnConfirm = modelTrans->findChild("BtnConfirm");
    btns = modelTrans->findChild("Btns");
    // A set of its own, so that confirm is always index 0 and the option indexes match the mask's
    // parts.
    confirm_.Init({btnConfirm.get()});
    InitOptions();
    const host::Transform* mask = backMask.get();
    // Without two lines the belt has no spacing: it then stands still and the mask stays where it is made.
    if (!belt.Init(mask ? mask->findChild("Conveyor") : nullptr))
        Trace::LogError("面具机缺少传送带条 " + ConfigId(), &object());
    // Needs the lists filled by InitOptions, and puts the saved pictures on the buttons.
    InitIcons();
}

void MaskMakerItem::InitOptions() {
    options_.InitChildren(btns.get());
    for (std::size_t i = 0; i < options_.Count(); ++i) {
        host::Transform* btn = options_.Button(i);
        host::Transform* icon = btn->findChild("Icon");
        // One entry is added to both lists even when the component is missing, so that index i
        // means the same button in each.
        optionAssets.emplace_back(btn->getComponent<SpriteAssets>());
        optionSprites.emplace_back(icon ? icon->getComponent<host::SpriteRenderer>() : nullptr);
    }
    const std::size_t count = options_.Count();
    // A saved list counts only if it has one entry for each button; otherwise every option starts
    // at its first picture.
    if (archiveData && archiveData->intList && archiveData->intList->size() == count) {
        optionIndexs = *archiveData->intList;
    } else {
        optionIndexs.assign(count, 0);
    }
    if (count < MASK_PARTS) Trace::LogError("面具机的选项少于四个 " + ConfigId(), &object());
}

void MaskMakerItem::InitIcons() {
    for (std::size_t i = 0; i < optionIndexs.size(); ++i) SetIcon(static_cast<int>(i), optionIndexs[i]);
}

void MaskMakerItem::SetIcon(int optionIndex, int iconIndex) {
    const SpriteAssets* assets = optionAssets[optionIndex].get();
    const int count = assets ? assets->GetSpriteCount() : 0;
    // Also what makes a tap go round: with five pictures, 4 + 1 is past the end and becomes 0. A
    // saved number out of range is mended the same way.
    if (iconIndex < 0 || iconIndex >= count) iconIndex = 0;
    optionIndexs[optionIndex] = iconIndex;
    if (host::SpriteRenderer* sprite = optionSprites[optionIndex].get())
        sprite->setSprite(assets ? assets->GetSprite(iconIndex) : nullptr);
}

void MaskMakerItem::SetBtnState(host::Transform* btn, bool isDown) {
    ItemButtons::ShowDown(btn, isDown);
}

void MaskMakerItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // One run at a time: a second mask cannot be ordered until the belt has finished.
    if (anim != Anim::None) return;
    host::Object* hit =
        ItemButtons::HitAt(object().world(), touchEventData.curPos, LayerConst::ITEM_CHECK_AREA);
    if (!hit) return;
    AudioManager& audio = AudioManager::Instance();
    if (confirm_.IndexOf(hit) == 0) {
        if (!ProductMaker::BelowLimit(*this)) {
            audio.PlaySound(AudioConst::ERROR, 0);
            return;
        }
        SetBtnState(btnConfirm.get(), true);
        // The mask exists from the press on, before the lamp lights; it stays put until the belt
        // stage carries it.
        CreateMask();
        anim = Anim::Running;
        animStage = AnimStage::Stage1;
        animTimer = 0.0f;
        // Puts the belt back to its start, as the last run left it at the end of its travel.
        belt.Restart();
        audio.PlaySound(AudioConst::BTN_1, 0);
        return;
    }
    const int option = options_.IndexOf(hit);
    if (option < 0) return;
    SetIcon(option, optionIndexs[option] + 1);
    audio.PlaySound(AudioConst::BTN_1, 0);
}

void MaskMakerItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // Only confirm is let go here, since option buttons are not shown pressed.
    SetBtnState(btnConfirm.get(), false);
}

// A machine with fewer than four options gives picture 0 to the parts it has no button for.
int MaskMakerItem::ChosenPicture(int part) const {
    return part < static_cast<int>(optionIndexs.size()) ? optionIndexs[part] : 0;
}

void MaskMakerItem::CreateMask() {
    const ItemData* row = itemData();
    // Nothing is made in this case, yet the run started by the press still goes through lamp and
    // belt.
    if (!row || !ProductMaker::CanMake(*this)) return;
    const host::Vec3 at = CreatePoint::Position(*this);
    BaseItem* item = ItemScene().CreateItem(row->createIds->front(), at.xy(), 0);
    if (!item) return;
    AddCreateItem(item);
    // A placeAttachType of 0 lays the mask on the belt, 1 on its place point.
    const auto attachType = static_cast<AttachType>(row->placeAttachType + 1);
    AttachItem(item, static_cast<DepthType>(row->placeSortType), attachType, false);
    if (item->depthSystem) item->depthSystem->SortBaseNode();
    // Another product is attached and carried just the same, only without chosen pictures.
    if (item->ScriptType() != ItemScriptTypeConst::COMPONENT_MASK) return;
    if (auto* mask = dynamic_cast<ComponentMaskItem*>(item))
        mask->InitMask(ChosenPicture(0), ChosenPicture(1), ChosenPicture(2), ChosenPicture(3));
}

void MaskMakerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim == Anim::Running) Run(object().world().time().deltaTime);
}

// Advances the run by one frame. At most one stage is handled per call, so a long frame cannot
// skip the lamp or the belt's start.
void MaskMakerItem::Run(float dt) {
    switch (animStage) {
        case AnimStage::Stage1:
            // Lasts a single frame: it only sets off the lamp and its sound.
            animStage = AnimStage::Stage2;
            animTimer = 0.0f;
            if (FrameAnimation* lamp = lampAnim.get()) lamp->Play(false);
            PlayAudio(LAMP_CLIP, false);
            break;
        case AnimStage::Stage2:
            animTimer += dt;
            if (animTimer < LAMP_TIME) break;
            animStage = AnimStage::Stage3;
            animTimer = 0.0f;
            if (FrameAnimation* lamp = lampAnim.get()) lamp->Stop();
            PlayAudio(BELT_CLIP, false);
            break;
        case AnimStage::Stage3:
            // Here animTimer holds the belt's travel, not seconds: each BELT_TIME seconds add 1.
            // The clamp makes the last move end exactly at BELT_TRAVEL.
            animTimer = std::min(animTimer + dt / BELT_TIME, BELT_TRAVEL);
            belt.MoveTo(animTimer);
            if (animTimer >= BELT_TRAVEL) {
                anim = Anim::None;
                animTimer = 0.0f;
            }
            // After MoveTo, so the children follow the belt's new place, also on the last frame,
            // when anim is already None.
            belt.Carry(childItems, BELT_END_X);
            break;
    }
}

void MaskMakerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Saves the choice on the buttons; a run under way is not saved.
    obj.Set(AttributeName::INT_LIST, JsonValue(PackIntList(optionIndexs)));
}
