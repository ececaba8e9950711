/*
 * The selected index ties everything together: it picks the visible child of the display, that
 * child's name is the id given to ProductMaker, and the index is what gets saved. Each touch
 * handler first asks which part is under the finger and leaves unless it is its own. The order of
 * the parts given in Init must match DISPLAYER and CONFIRM, since the index found is compared with
 * them.
 */
#include "items/other/makers/SelectCreateItemItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemButtons.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

// Both effects show above their point, in front of it.
const host::Vec3 EFFECT_OFFSET{0.0f, 0.4f, -0.0004f};
constexpr float EXPLODE_TIME = 2.0f;
constexpr float BLINK_TIME = 3.0f;

}  // namespace

void SelectCreateItemItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    displayer = modelTrans ? modelTrans->findChild("Displayer") : nullptr;
    btnConfirm = modelTrans ? modelTrans->findChild("BtnConfirm") : nullptr;
    parts.Init({displayer.get(), btnConfirm.get()});
    SetDisplayerImage(archiveData ? archiveData->state : 0);
}

void SelectCreateItemItem::SetDisplayerImage(int index) {
    host::Transform* display = displayer.get();
    const int count = display ? static_cast<int>(display->childCount()) : 0;
    // A saved 0 returns here, as selectIndex already starts at 0, so it is up to the model to show
    // its first picture.
    if (count == 0 || index == selectIndex) return;
    // With 3 pictures, a tap on the last asks for index 3, which is out of range and goes back to
    // 0. A negative or too large saved index ends at 0 in the same way.
    selectIndex = index >= 0 && index < count ? index : 0;
    for (int i = 0; i < count; ++i) VelTransform::SetObjectActive(display->child(i), i == selectIndex);
}

void SelectCreateItemItem::SetBtnState(host::Transform* trans, bool isDown) {
    ItemButtons::ShowDown(trans, isDown);
}

int SelectCreateItemItem::PartAt(const TouchEventData& touchEventData) const {
    return parts.IndexOf(ItemButtons::HitAt(object().world(), touchEventData.curPos, parts.Layer()));
}

void SelectCreateItemItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (PartAt(touchEventData) != DISPLAYER) return;
    SetDisplayerImage(selectIndex + 1);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

void SelectCreateItemItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    if (PartAt(touchEventData) != CONFIRM) return;
    // The button is shown pressed before the limit is checked, so a refused press moves it too.
    SetBtnState(btnConfirm.get(), true);
    if (!ProductMaker::CanMake(*this)) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR, 0);
        return;
    }
    MakeShownProduct();
}

void SelectCreateItemItem::MakeShownProduct() {
    host::Transform* display = displayer.get();
    // A display without children stops here, since 0 >= 0, before a picture that does not exist is
    // asked for.
    if (!display || selectIndex >= static_cast<int>(display->childCount())) return;
    BaseItem* product = ProductMaker::Create(*this, display->child(selectIndex)->name());
    // A picture whose product the place cannot make makes nothing, silently.
    if (!product) return;
    product->DropDown(product->GetPosition(), false);
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE, 0);
    ItemPop::ShowEffect(EffectConst::EXPLODE_1, product->GetPosition() + EFFECT_OFFSET, EXPLODE_TIME);
    ItemPop::ShowEffect(EffectConst::BLINK_1, GetPosition() + EFFECT_OFFSET, BLINK_TIME);
}

void SelectCreateItemItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // Released without asking for the part again, because the finger may have slid off the button
    // since the press.
    SetBtnState(btnConfirm.get(), false);
}

void SelectCreateItemItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(selectIndex));
}
