#pragma once
// Each tap turns the picture to the next angle of the row's list (scriptParams "0,90,180"), back and
// forth along the list, in a quarter of a second the short way round.
#include <vector>

#include "items/framework/BaseItem.hpp"

class RotateItem : public BaseItem {
  public:
    // Degrees.
    std::vector<int> angles;
    // Index into angles.
    int state = 0;
    // Stepping down the list.
    bool turnLeft = false;
    bool isPlayAnim = false;
    float curVal = 0.0f;
    float originalVal = 0.0f;
    float targetVal = 0.0f;
    // 0..1 over the turn.
    float timer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void PlayClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // The angle of that index at once; an index outside the list gives 0.
    void SetState(int val);
};
