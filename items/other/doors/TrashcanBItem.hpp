#pragma once
// A pedal bin: a tap opens or closes its lid; open, it swallows what is dropped at or above its
// "DestroyPoint".
#include "items/framework/BaseItem.hpp"

class TrashcanBItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;
    host::Handle<host::Transform> destoryPoint;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool CanDestroyItem(BaseItem* item) override;
    // With exactly two quick-click sounds: the first as the lid opens, the second as it closes.
    void PlayQuicklyClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    host::Transform* GetDestroyPoint() override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(int val);
};
