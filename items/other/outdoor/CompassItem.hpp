#pragma once
// A compass whose needle swings back and forth for six seconds when touched and settles pointing at 0.
#include <array>
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CompassItem : public BaseItem {
  public:
    host::Handle<host::Transform> pole;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    std::array<float, 7> animAngles{};
    int curIndex = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
};
