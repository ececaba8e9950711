#pragma once
// A water outlet with a crank: turning the wheel by finger blends the liquid through six colours in turn
// and wags a pointer, which settles back to 0 once the wheel stops. A cup under the outlet fills with the
// colour of the moment. Nothing is kept: a reloaded dynamo starts from the first colour.
#include <array>

#include "items/framework/WaterDispenserItem.hpp"

class DynamoItem : public WaterDispenserItem {
  public:
    static constexpr float MIN_ANGLE = -60.0f;
    static constexpr float MAX_ANGLE = 60.0f;

    float touchAngle = 0.0f;
    float lastTouchAngle = 0.0f;
    host::Handle<host::Transform> wheel;
    float curVal = 0.0f;
    float targetVal = 0.0f;
    float difVal = 0.0f;
    host::Handle<host::Transform> pointer;
    float curPointerAngle = 0.0f;
    float waitTimer = 0.0f;
    float pointerTimer = 0.0f;
    bool pointerMoveLeft = false;
    float liquidTimer = 0.0f;
    host::Handle<host::SpriteRenderer> liquidSprite;
    int liquidColorIndex = 0;
    std::array<Color32, 6> colors{{{82, 220, 180, 255},
                                   {255, 151, 57, 255},
                                   {197, 176, 255, 255},
                                   {45, 170, 173, 255},
                                   {255, 223, 87, 255},
                                   {227, 81, 82, 255}}};
    host::Vec2 angleDir{1.0f, 0.0f};

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    Color32 GetBodyColor() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

    // The angle of pos around the wheel in [0, 360), growing anticlockwise from +x.
    float CalAngle(host::Vec2 pos) const;
    Color32 GetStartColor();
    Color32 GetEndColor() const;
    void SetWheelAngle(float angle);
    void SetPointerAngle(float angle);
    void ResetParam();

  private:
    // One frame of the wheel turning towards the finger: the pointer wags and the liquid blends on.
    void Turn(float dt);
    void SetLiquidColor(Color32 color);
};
