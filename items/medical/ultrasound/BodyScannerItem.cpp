/*
 * Connects the bed's buttons and occupants to the scanner screen. Changes of state or of attached
 * items end in CheckScannerState, which works out what the screen shows, while OnChildDoThing
 * starts an animation on that screen when an occupant eats. The chosen game is saved by PackData
 * and restored by Init.
 */
#include "items/medical/ultrasound/BodyScannerItem.hpp"

#include <algorithm>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/medical/ultrasound/BodyScannerDisplayerItem.hpp"

namespace {
constexpr float BUTTON_Z = -0.00001f;
// The sparkle over a patient who swallowed a pill.
constexpr host::Vec3 PILL_EFC_OFFSET{0.0f, 0.7f, -0.003f};
constexpr float PILL_EFC_TIME = 3.0f;

host::SpriteRenderer* ModelSprite(const BaseItem& item) {
    host::Transform* modelTrans = item.model.get();
    return modelTrans ? modelTrans->getComponent<host::SpriteRenderer>() : nullptr;
}
}  // namespace

void BodyScannerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    // A missing button is named once; the bed works on without it.
    for (auto [name, button] : {std::pair{"BtnGame1", &btnGame1}, {"BtnGame2", &btnGame2}}) {
        *button = modelTrans ? modelTrans->findChild(name) : nullptr;
        if (modelTrans && !*button) Trace::LogWarning("物件" + ConfigId() + " 未配置" + name, &object());
    }
    // The order gives the hit index its meaning in TouchDown: 0 is "BtnGame1", 1 is "BtnGame2".
    buttons.Init({btnGame1.get(), btnGame2.get()});
    VelTransform::SetLocalZ(btnGame1, BUTTON_Z);
    VelTransform::SetLocalZ(btnGame2, BUTTON_Z);
    // A saved 1 restores Game2; any other value, or no archive, gives Game1. SetState also lights
    // the button and updates the screen.
    SetState(archiveData && archiveData->state == static_cast<int>(State::Game2) ? State::Game2
                                                                                 : State::Game1);
}

void BodyScannerItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    const int hit =
        buttons.IndexOf(ItemButtons::HitAt(object().world(), touchEventData.curPos, buttons.Layer()));
    if (hit < 0) return;
    // Pressing the button already chosen still goes through SetState, so on an occupied bed the
    // screen resets and its running animation ends.
    SetState(hit == 0 ? State::Game1 : State::Game2);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

bool BodyScannerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                 bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Runs for every accepted item, so laying a second one on the bed also resets the animation in
    // progress.
    CheckScannerState();
    return true;
}

void BodyScannerItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // Follows the base release because the check reads childItems. If something still lies there,
    // its game is shown from a reset state.
    CheckScannerState();
}

void BodyScannerItem::OnChildDoThing(BaseItem* item, ChildDoThingType type, const std::any& parms) {
    BaseItem::OnChildDoThing(item, type, parms);
    // The pointer form of any_cast yields null instead of throwing when parms holds another type.
    // The match is exact: a pointer stored as a derived item type would not be found.
    BaseItem* const* eaten = std::any_cast<BaseItem*>(&parms);
    if (type != ChildDoThingType::Eat || !eaten || !*eaten) return;
    // No lookup happens here; the handle is the one CheckScannerState filled. Without a screen
    // there is no sound or sparkle either.
    BodyScannerDisplayerItem* screen = displayer.get();
    if (!screen) return;
    // Game 2 sends a marker for whatever was eaten; the pill test below applies to game 1 alone.
    if (state == State::Game2) {
        screen->PlayGame2Anim();
        return;
    }
    const ItemData* row = (*eaten)->itemData();
    if (!row || row->type != ItemTypeConst::PILL) return;
    screen->PlayGame1Anim(ModelSprite(**eaten));
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    // The sparkle appears above the item that ate, or above the bed when none is given.
    const host::Vec3 at = item ? item->GetPosition() : GetPosition();
    ItemPop::ShowEffect(EffectConst::BLINK_1, at + PILL_EFC_OFFSET, PILL_EFC_TIME);
}

void BodyScannerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void BodyScannerItem::SetState(State val) {
    state = val;
    host::Transform* one = btnGame1.get();
    host::Transform* two = btnGame2.get();
    VelTransform::SetObjectActive(one ? one->findChild("Sprite") : nullptr, state == State::Game1);
    VelTransform::SetObjectActive(two ? two->findChild("Sprite") : nullptr, state == State::Game2);
    CheckScannerState();
}

void BodyScannerItem::CheckScannerState() {
    if (!displayer)
        displayer = dynamic_cast<BodyScannerDisplayerItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::BODY_SCANNER_DISPLAYER));
    BodyScannerDisplayerItem* screen = displayer.get();
    if (!screen) return;
    // Empty handles do not count, so a bed whose listed children are all gone reads as vacant.
    const bool occupied = std::ranges::any_of(
        childItems, [](const host::Handle<BaseItem>& child) { return static_cast<bool>(child); });
    // Screen types are one above the State values, as 0 means an empty bed: Game2 (1) with an
    // occupant gives type 2.
    screen->SetDisplayerType(!occupied ? 0 : state == State::Game1 ? 1 : 2);
}
