#pragma once
// A wall whose background ("BG") the buttons "BtnLeft" and "BtnRight" step through its sprite list, round
// and round. The background shown is not kept.
#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/home/StepButtons.hpp"

class BGWallItem : public BaseItem {
  public:
    host::Handle<host::Transform> btnLeft;
    host::Handle<host::Transform> btnRight;
    int curBGIndex = 0;
    // The backgrounds of "BG", named "0", "1", ...
    host::Handle<SpriteAssets> spriteAssets;
    host::Handle<host::Transform> bg;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void SetBG(int val);

    StepButtons buttons;
};
