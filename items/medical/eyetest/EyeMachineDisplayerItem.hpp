#pragma once
// The eye-test screen: shows a chart, blurred, with two knobs that the finger slides up and down. Each knob
// has a hidden right position, drawn anew with every chart; the chart sharpens as both knobs near theirs.
#include <memory>

#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemButtons.hpp"

class EyeMachineDisplayerItem : public BaseItem {
  public:
    // Which knob the current press slides.
    enum class TouchType : int { Static = 0, LeftTouch = 1, RightTouch = 2 };

    // The knobs' range and the distance of a hidden right position from where a knob stood.
    const float SCALE_MIN_Y = -0.8f;
    const float SCALE_MAX_Y = 0.8f;
    const float SCALE_Y = 0.8f;

    TouchType touchType = TouchType::Static;
    // The screen picture; off until a character sits in the box.
    host::Handle<host::Transform> displayer;
    host::Handle<host::Transform> btnLeft;
    host::Handle<host::Transform> btnRight;
    // btnLeft and btnRight, on the button layer.
    ItemButtons buttons;
    // The knobs.
    host::Handle<host::Transform> leftScale;
    host::Handle<host::Transform> rightScale;
    float lastTouchY = 0.0f;
    // The knobs' local y; saved as "62" and "63".
    float leftScaleY = 0.0f;
    float rightScaleY = 0.0f;
    // Not saved: drawn again with every chart.
    float targetLeftY = 0.0f;
    float targetRightY = 0.0f;
    // The chart; its material's "_Offset" is the blur.
    host::Handle<host::SpriteRenderer> blurImage;
    // The charts, named by their id's decimal text.
    host::Handle<SpriteAssets> spriteAssets;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // 0 hides the chart; another id shows its sprite and draws new right positions for the knobs.
    void SetImageId(int id);
    void SetDisplayerActive(bool val);

  private:
    void SetLeftScaleY(float y);
    void SetRightScaleY(float y);
    void CheckBlurImage();
    // A right position 0.8 above or below v (by a coin), turned back when it would leave the range.
    float DrawTarget(float v);
};
