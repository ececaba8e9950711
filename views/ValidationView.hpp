#pragma once
// The parental gate: a grown-up types a year of birth on the digit keys; an age within the adult range
// opens what the gate guards (the promoted-apps list) after half a second, any other shakes the panel.
// The gate destroys itself after every attempt and when its close button is clicked.
#include <string>
#include <vector>

#include "core/widgets/ButtonObject.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/core/routine.hpp"
#include "host/ui/pointer_event.hpp"
#include "host/ui/text.hpp"
#include "views/BaseView.hpp"
#include "views/gate/GateEntry.hpp"

class IViewController;

class ValidationView final : public BaseView {
  public:
    // The validation type of the promoted-apps list, the one thing the gate guards.
    static constexpr int PROMO_VIEW_TYPE = 3;
    // Seconds before a passed gate opens the list.
    static constexpr double PASS_DELAY = 0.5;
    // The shake of a failed check: wave steps per second, until which step, how far sideways; then a pause.
    static constexpr float SHAKE_SPEED = 5.0f;
    static constexpr float SHAKE_END = 4.0f;
    static constexpr float SHAKE_DISTANCE = 10.0f;
    static constexpr double FAIL_PAUSE = 0.4;
    static constexpr float BTN_CLOSE_PRESSED = 1.25f;
    static constexpr float BTN_CLOSE_REST = 1.0f;

    explicit ValidationView(IViewController* controller);

    IViewController* clr;
    // The digit slots: the children of "Year" in order.
    std::vector<host::Handle<host::ui::Text>> numTxts;
    // What the gate guards (3: the promoted-apps list).
    int validationType = 0;
    // The digits entered (its curNumIndex) and whether the check has started.
    GateEntry entry{0};
    host::Handle<host::Object> mask;
    host::Handle<host::Transform> icon;
    host::Handle<ButtonObject> btnCloseObj;

    void OnLoaded() override;
    // A key of "Nums", by its name: a digit or "X".
    void OnNumClick(const std::string& key);
    // The slots joined and read as a decimal number; 0 with nothing entered.
    int GetYear() const;
    void ValidateAge(int year);
    // Runs on Client; it ends by itself when the gate is destroyed under it.
    host::Routine PlayValidateResultAnim(bool val);

    // The sideways wave of the shake at step t: right, back, left, back for every 2 of t.
    static float ShakeWave(float t);

  private:
    void OnBtnCloseDown(host::ui::PointerEventData& evt);
    void OnBtnCloseUp(host::ui::PointerEventData& evt);
    void OnBtnCloseClick(host::ui::PointerEventData& evt);
    void ShowSlots();
};
