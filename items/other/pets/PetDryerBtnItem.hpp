#pragma once
// The pet dryer's button: a tap steps it through off and three modes, one light for each mode, and sets
// the first pet dryer of the place to that mode. The mode is saved and given to the dryer after a load.
#include <memory>

#include "items/framework/BaseItem.hpp"

class PetDryerItem;

class PetDryerBtnItem : public BaseItem {
  public:
    enum class State : int { None = 0, ModelA = 1, ModelB = 2, ModelC = 3 };

    State state = State::None;
    // Found on first use.
    host::Handle<PetDryerItem> petDryer;
    host::Handle<host::Transform> btnLight1;
    host::Handle<host::Transform> btnLight2;
    host::Handle<host::Transform> btnLight3;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetBtnState(int val);
    void InitPetDryer();
};
