#pragma once
// A telescope that nods one step per tap: 15, 0, -15, 0, 15 ... degrees. Its step and direction are saved.
#include <array>
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class TelescopeItem : public BaseItem {
  public:
    int state = 0;
    bool turnDown = false;
    bool isPlayAnim = false;
    float curVal = 0.0f;
    float originalVal = 0.0f;
    float targetVal = 0.0f;
    float timer = 0.0f;
    std::array<int, 3> angles{15, 0, -15};
    host::Handle<host::Transform> pole;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // 0 for a step out of range; the pole turns at once.
    void SetState(int val);
};
