#pragma once
// The bait on a fishing line: a tap (or its rod) lowers it into the water, where it catches one of its
// configured items, and raises it again with the catch on the hook. It stays saved at its resting height.
#include <memory>

#include "items/framework/BaseItem.hpp"

class FishingBaitItem : public BaseItem {
  public:
    enum class Anim : int { None = 0, Down = 1, StayDown = 2, Create = 3, Up = 4 };

    // World heights of the water surface and of the bait's lowest and highest point.
    static constexpr float WATER_HEIGHT = 1.1f;
    static constexpr float MIN_Y = 0.8f;
    static constexpr float MAX_Y = 1.6f;

    Anim anim = Anim::None;
    bool isPlaySound = false;
    float animTimer = 0.0f;
    float originalY = 0.0f;

    // The resting height starts as the saved one, so a bait archived before its place is set up keeps it.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void ResetState() override;
    void AddWaterLine() override;
    void PackData(JsonValue& obj) override;

    // Nothing while a catch runs or a catch hangs on the hook; "sound_error" once every item is made.
    void StartFishing();

  private:
    // A random createIds entry on the hook with the pop; nothing when there is none to make.
    void Catch();
};
