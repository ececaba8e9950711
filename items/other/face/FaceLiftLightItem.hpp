#pragma once
// The treatment lamp: each tap tilts its head on to the next of four angles (0, 20, 40, 20 degrees, then
// round again) in one second. The angle's state is saved.
#include <memory>

#include "items/framework/BaseItem.hpp"

class FaceLiftLightItem : public BaseItem {
  public:
    enum class State : int { Point1 = 0, Point2 = 1, Point3 = 2, Point4 = 3 };
    enum class Anim : int { Static = 0, Roll = 1 };

    const float angle1 = 0.0f;
    const float angle2 = 20.0f;
    const float angle3 = 40.0f;
    State state = State::Point1;
    Anim anim = Anim::Static;
    float curAngleVal = 0.0f;
    float targetAngleVal = 0.0f;
    float animTimer = 0.0f;
    host::Handle<host::Transform> joint;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The lamp stands where it is built: its step is the tilt alone.
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    // The saved state, turned to at once.
    void SetState(int val);
    float AngleOf(State s) const;
};
