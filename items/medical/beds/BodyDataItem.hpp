#pragma once
// The vital-signs monitor on a folding arm: while its bed is occupied and the arm is folded in, three
// two-digit readouts wander, the heart trace runs and a beep loops; a tap folds the arm out (the screen goes
// blank) or back in.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/medical/screens/ReadoutScreen.hpp"

class BodyDataItem : public BaseItem {
  public:
    // Shrink: the arm folded in; Extend: stretched out. Saved as "33".
    enum class State : int { Shrink = 0, Extend = 1 };
    // The arm movement running.
    enum class Anim : int { Static = 0, Extend = 1, Shrink = 2 };

    static constexpr int MIN_NUM = 60;
    static constexpr int MAX_NUM = 99;
    // The arm's two joint angles in degrees, folded in and stretched out.
    static constexpr float SHRINK_1 = -45.0f;
    static constexpr float SHRINK_2 = 45.0f;
    static constexpr float EXTEND_1 = -60.0f;
    static constexpr float EXTEND_2 = 100.0f;

    State state = State::Shrink;
    Anim anim = Anim::Static;
    host::Handle<host::Transform> pole1;
    host::Handle<host::Transform> pole2;
    // The arm's end, which the screen hangs from.
    host::Handle<host::Transform> point;
    host::Handle<host::Transform> displayer;
    float animTimer = 0.0f;
    float curAnimVal1 = 0.0f;
    float targetAnimVal1 = 0.0f;
    float curAnimVal2 = 0.0f;
    float targetAnimVal2 = 0.0f;
    // The screen's last world position.
    host::Vec2 newPosition;
    // The bed is occupied.
    bool isShowNum = false;
    // num1 .. num3 on the screen's "Num1" .. "Num3", the trace on its "ECG".
    ReadoutScreen screen{{MIN_NUM, MAX_NUM}, {{70, 89}, {70, 89}, {70, 89}}};

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // The bed reports whether anything is on it.
    void IsShowNum(bool val);

  private:
    void SetState(State val);
    // Fresh readouts, the trace and the beep while occupied and folded in; else zeros and silence.
    void CheckNumShow();
    // The touch area of the arm's shape for the state.
    void SetColliderOffset();
    void SetArmAngles(float angle1, float angle2);
};
