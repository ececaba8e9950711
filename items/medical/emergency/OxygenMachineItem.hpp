#pragma once
// The oxygen machine: a tap turns its valve knob open or closed; open, its two-digit reading drifts and two
// gauge needles swing back and forth; closed, the reading shows zero and the needles settle at 0.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class OxygenMachineItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    static constexpr int MIN_NUM = 10;
    static constexpr int MAX_NUM = 99;
    static constexpr int MIN_ANGLE = -60;
    static constexpr int MAX_ANGLE = 60;
    // The knob's angle when closed and open.
    static constexpr float CLOSE_BTN_ANGLE = 90.0f;
    static constexpr float OPEN_BTN_ANGLE = 0.0f;

    // Saved as "33".
    State state = State::Close;
    host::Handle<host::Transform> btn;
    host::Handle<host::Transform> numTrans;
    host::Handle<host::Transform> pointer1;
    host::Handle<host::Transform> pointer2;
    int num = 0;
    float curBtnAngle = 0.0f;
    float originalBtnAngle = 0.0f;
    float targetBtnAngle = 0.0f;
    float timer = 0.0f;
    bool isPlayAnim = false;
    float curPointer1Angle = 0.0f;
    float curPointer2Angle = 0.0f;
    float numTimer = 0.0f;
    float pointer1Timer = 0.0f;
    float waitTimer1 = 0.0f;
    // Degrees per frame.
    float addVal1 = 0.0f;
    float pointer2Timer = 0.0f;
    float waitTimer2 = 0.0f;
    float addVal2 = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void SetNumber(int val);

  private:
    void SetState(State val);
    // A new wait and speed for a needle: a moving needle reverses, a resting one may start either way.
    void RandomPointerParam(float& waitTimer, float& addVal, float originalAddVal);
    // One needle while open: a new swing when its wait is over, then a step clamped to the gauge.
    void SwingPointer(host::Transform* pointer, float& angle, float& pointerTimer, float& waitTimer,
                      float& addVal, float dt);

    DigitDisplay display;
};
