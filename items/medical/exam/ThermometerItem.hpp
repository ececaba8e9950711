#pragma once
// A digital thermometer: touching a character's mouth, face, head, body or hands, or a pet, it shows a
// fresh temperature and lets it drift while the contact lasts. The reading shown is saved.
#include <memory>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class ThermometerItem : public BaseItem {
  public:
    const int MIN_TEMPATURE = 36;
    const int MAX_TEMPATURE = 42;

    int temprature = 0;
    float timer = 0.0f;
    // "Num": a two-digit display.
    host::Handle<host::Transform> numTrans;
    DigitDisplay numRenders;
    host::Handle<SpriteAssets> spriteAssets;
    // The characters and pets being measured.
    std::vector<host::Handle<BaseItem>> targetItems;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void SetNumber(int num, host::Transform* display);

  private:
    void AddTarget(BaseItem* item);
    void RemoveTarget(const BaseItem* item);
    void ResetTemperature();
};
