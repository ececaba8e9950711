#pragma once
// The box behind the cat house's door: while it is closed, what is in it cannot be touched.
#include "items/framework/BaseItem.hpp"

class CatMachineBoxItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;
    // The platform and every child's colliders on for Open, off for Close.
    void SetState(int val);
};
