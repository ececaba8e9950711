#pragma once
// A cuckoo clock: a tap slides its little door with the bird out, lets the bird shake for a second and
// slides it back, two seconds in all.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CuckooClockItem : public BaseItem {
  public:
    // How far the door with the bird slides out.
    const float difX = 0.57f;

    // The model's child "CuckooClock", the door with the bird.
    host::Handle<host::Transform> cuckooClock;
    // Its child "Sprite".
    host::Handle<host::Transform> bird;
    float originalCuckooClockX = 0.0f;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    // 0 out, 1 shaking, 2 back in.
    int animStage = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // Silent: the tap plays its sounds only when it starts the bird.
    void PlayQuicklyClickSound() override {}
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
