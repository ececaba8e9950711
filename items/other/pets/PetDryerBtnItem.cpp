/*
 * Keeps the button's mode and passes it on to the dryer. A tap and the restored save both go
 * through SetBtnState, which stores the mode, looks up the dryer, hands itself over and then
 * switches its own lights. A missing dryer does not stop the button: the mode and the lights still
 * change.
 */
#include "items/other/pets/PetDryerBtnItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/pets/PetDryerItem.hpp"

namespace {
constexpr int MODE_COUNT = 4;

}  // namespace

void PetDryerBtnItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    btnLight1 = modelTrans->findChild("BtnLight1");
    btnLight2 = modelTrans->findChild("BtnLight2");
    btnLight3 = modelTrans->findChild("BtnLight3");
}

// The dryer exists once the place is built: the saved mode reaches it then.
void PetDryerBtnItem::ResetState() {
    BaseItem::ResetState();
    SetBtnState(archiveData ? archiveData->state : 0);
}

void PetDryerBtnItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // Wraps round after the last mode: from ModelC, (3 + 1) % 4 = 0 is off again.
    SetBtnState((static_cast<int>(state) + 1) % MODE_COUNT);
}

void PetDryerBtnItem::SetBtnState(int val) {
    if (val == static_cast<int>(state)) return;
    // Set before the dryer is told, since InitPetDryerState reads the mode from the button. A
    // value outside 0 to 3 becomes None.
    state = val >= 0 && val < MODE_COUNT ? static_cast<State>(val) : State::None;
    InitPetDryer();
    if (PetDryerItem* dryer = petDryer.get()) dryer->InitPetDryerState(this);
    VelTransform::SetObjectActive(btnLight1.get(), state == State::ModelA);
    VelTransform::SetObjectActive(btnLight2.get(), state == State::ModelB);
    VelTransform::SetObjectActive(btnLight3.get(), state == State::ModelC);
}

void PetDryerBtnItem::InitPetDryer() {
    // While no dryer has been found, the next mode change searches again.
    if (petDryer) return;
    petDryer = dynamic_cast<PetDryerItem*>(ItemScene().GetItemByScriptType(ItemScriptTypeConst::PET_DRYER));
}

void PetDryerBtnItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The enum's numbers go into the save, so renumbering the modes would change what old saves
    // mean.
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
