#pragma once
// The curtain's pull rope: a tap pulls it down and back up, and the place's first curtain changes pattern.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CurtainRopeItem : public BaseItem {
  public:
    // Local y of the rope at rest and pulled.
    static constexpr float UP_POSITION = 0.0f;
    static constexpr float DOWN_POSITION = -0.3f;
    enum class Anim : int { Static = 0, Down = 1, Up = 2 };

    Anim anim = Anim::Static;
    float animTimer = 0.0f;
    host::Handle<host::Transform> rope;
    host::Handle<host::Transform> curtain;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
