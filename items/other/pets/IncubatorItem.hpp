#pragma once
// An incubator: a pet egg put in it counts down its hatching time (the row's scriptParams of the egg in
// seconds, 60 when none) on a minutes:seconds display, its light pulsing, and then hatches. Nothing is saved:
// an egg re-attached after a reload starts the full count again.
#include "core/anim/SpriteAssets.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"
#include "items/other/pets/PetEggItem.hpp"

class IncubatorItem : public BaseItem {
  public:
    // Seconds left; 0 when idle.
    float incubateTimer = 0.0f;
    // The whole seconds last shown.
    int lastUpdateNum = -1;
    host::Handle<host::Transform> hour;
    host::Handle<host::Transform> minute;
    host::Handle<SpriteAssets> spriteAssets;
    host::Handle<PetEggItem> targetItem;
    host::Handle<host::Transform> placePoint;
    host::Handle<host::SpriteRenderer> incubatorLight;
    float lightAphaAnimTimer = 0.0f;
    int hourVal = 0;
    int minuteVal = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // Nothing below the place point.
    bool CanPlaceOnPoint(BaseItem* item) override;
    // Only pet eggs.
    bool CanPlaceItem(BaseItem* item) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    // Two digits of num on the display "Hour" or "Minute".
    void SetNumber(int num, host::Transform* numTrans);

  private:
    void UpdateTime(float time);
    void ShowLight(bool val);

    // The digits of "Hour" and "Minute", looked up once.
    DigitDisplay hourDigits_;
    DigitDisplay minuteDigits_;
};
