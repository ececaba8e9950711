#pragma once
// A cotton-candy stick: held in a cotton-candy machine it grows a candy of a random look in 2 s; the look
// and the size are saved. A bare stick cannot be eaten.
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "items/framework/BaseItem.hpp"

class CottonCandyItem : public BaseItem {
  public:
    // Which candy sprite; -1 for none yet.
    int cottonCandyIndex = -1;
    bool isMaking = false;
    // The candy's size, 0 .. 1.
    float progress = 0.0f;
    // The machines touched during the current drag.
    std::vector<host::Handle<BaseItem>> collItemList;
    host::Handle<host::Transform> cottonCandy;
    host::Handle<SpriteAssets> spriteAssets;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    bool CanEat() override;
    void PackData(JsonValue& obj) override;
    // The candy shows the sprite named by val.
    void SetCottonCandyIndex(int val);

  private:
    void SetProgress(float val);
};
