/*
 * Collects a year of birth from on-screen keys and decides whether the age it gives is admitted.
 * OnNumClick feeds GateEntry, which holds the digits and reports when the last one is in; the text
 * slots merely mirror it. ValidateAge then raises the mask and starts a routine that plays the
 * outcome and asks the controller to close the gate. That routine waits across frames, so it tests
 * a liveness token after each wait before it uses a member.
 */
#include "views/ValidationView.hpp"

#include <cmath>

#include "core/assets/ClientHooks.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/constants/TextConst.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/log.hpp"
#include "host/ui/rect_transform.hpp"
#include "views/gate/GateSettings.hpp"

namespace {

void SetText(host::Transform* holder, const std::string& text) {
    if (host::ui::Text* label = holder ? holder->getComponent<host::ui::Text>() : nullptr)
        label->setText(text);
}

}  // namespace

ValidationView::ValidationView(IViewController* controller) : BaseView("ValidationView"), clr(controller) {}

void ValidationView::OnLoaded() {
    SetText(GetChild("TxtVerify"), TextConst::TEXT_3);
    SetText(GetChild("TxtTips"), TextConst::TEXT_4);

    using Kind = host::ui::PointerEventKind;
    if (host::Transform* close = GetChild("BtnClose")) {
        ButtonObject* feedback = close->addComponent<ButtonObject>();
        feedback->InitParams(BTN_CLOSE_PRESSED, BTN_CLOSE_PRESSED, BTN_CLOSE_REST, BTN_CLOSE_REST);
        btnCloseObj = feedback;
        UIEventSystem* events = UIEventSystem::Get(close);
        events->AddEventListener(Kind::Down, PointerListener(&ValidationView::OnBtnCloseDown));
        // Leaving the button counts as a release, so it does not stay enlarged when the pointer
        // slides off it.
        events->AddEventListener(Kind::Exit, PointerListener(&ValidationView::OnBtnCloseUp));
        events->AddEventListener(Kind::Up, PointerListener(&ValidationView::OnBtnCloseUp));
        events->AddEventListener(Kind::Click, PointerListener(&ValidationView::OnBtnCloseClick));
    }

    numTxts.clear();
    if (host::Transform* year = GetChild("Year")) {
        for (std::size_t i = 0; i < year->childCount(); ++i) {
            host::ui::Text* slot = year->child(i)->getComponent<host::ui::Text>();
            if (slot) slot->setText("");
            // A child without a text is stored as well, so that numTxts[i] keeps matching
            // entry.slots[i].
            numTxts.emplace_back(slot);
        }
    }
    // Sized to the text slots, because ShowSlots uses one index for both.
    entry = GateEntry(numTxts.size());
    if (numTxts.size() < static_cast<std::size_t>(GateEntry::DIGITS)) {
        host::logWarning("ValidationView: \"Year\" holds " + std::to_string(numTxts.size()) +
                         " slots, too few for a year; the gate cannot be passed");
    }

    if (host::Transform* nums = GetChild("Nums")) {
        for (std::size_t i = 0; i < nums->childCount(); ++i) {
            host::Object* key = nums->child(i);
            UIEventSystem::Get(key)->AddEventListener(
                Kind::Click, [this, alive = AliveToken(), name = key->name()](host::ui::PointerEventData&) {
                    if (!alive.expired()) OnNumClick(name);
                });
        }
    }
    mask = GetChild("Mask");
    icon = GetChild("Icon");
}

void ValidationView::OnNumClick(const std::string& key) {
    // The mask covers the keys once the check has started; a key already on its way is dropped here.
    if (entry.checking) return;
    AudioManager::Instance().PlaySound("sound_btn_1", 0);
    const GateEntry::Press press = entry.Enter(key);
    if (press == GateEntry::Press::Ignored) return;
    // Drawn before the check, so the fourth digit is visible while the result plays.
    ShowSlots();
    if (press == GateEntry::Press::Check) ValidateAge(GetYear());
}

void ValidationView::ShowSlots() {
    for (std::size_t i = 0; i < numTxts.size(); ++i) {
        if (host::ui::Text* slot = numTxts[i].get()) slot->setText(entry.slots[i]);
    }
}

int ValidationView::GetYear() const {
    // A year of 0 gives an age of some two thousand, which the default range of 18 to 99 refuses.
    return entry.Year().value_or(0);
}

void ValidationView::ValidateAge(int year) {
    VelTransform::SetObjectActive(mask, true);
    // Calendar years are subtracted without regard to the birthday: 1990 entered during 2024
    // counts as 34 all year. A future year gives a negative age.
    const int age = host::device::localTime().year - year;
    ClientHooks::StartRoutine(PlayValidateResultAnim(GateSettings::ageRange.Admits(age)));
}

// Each whole step is one triangle, rising to 1 at its middle and back to 0; even steps go right
// and odd ones left. So t = 0.25 gives 0.5, 0.5 gives 1, 1.25 gives -0.5 and 1.5 gives -1.
float ValidationView::ShakeWave(float t) {
    const float whole = std::floor(t);
    const float f = t - whole;
    const float wave = f <= 0.5f ? 2.0f * f : 2.0f * (1.0f - f);
    return static_cast<long>(whole) % 2 == 0 ? wave : -wave;
}

host::Routine ValidationView::PlayValidateResultAnim(bool val) {
    const std::weak_ptr<const void> alive = AliveToken();
    if (val) {
        co_await host::seconds(PASS_DELAY);
        if (alive.expired()) co_return;
        // Held locally so that the closing call does not depend on this object after the first
        // call.
        IViewController* controller = clr;
        if (validationType == PROMO_VIEW_TYPE) controller->OCPromoView(true, false);
        // This destroys the gate: nothing of it is touched afterwards.
        controller->OCValidationView(false, true, 0);
        co_return;
    }
    host::ui::RectTransform* rect = icon ? host::ui::rectOf(*icon) : nullptr;
    // Every offset is taken from this one starting point, so the shake cannot drift. At 5 steps
    // per second it lasts about 0.8 s.
    const host::Vec2 start = rect ? rect->anchoredPosition() : host::Vec2{};
    for (float t = 0.0f; t < SHAKE_END;) {
        co_await host::endOfFrame();
        if (alive.expired()) co_return;
        t += SHAKE_SPEED * host::time().deltaTime;
        // Looked up again each frame, since the icon may have gone during the wait.
        host::ui::RectTransform* shaken = icon ? host::ui::rectOf(*icon) : nullptr;
        if (shaken) shaken->setAnchoredPosition({start.x + SHAKE_DISTANCE * ShakeWave(t), start.y});
    }
    co_await host::seconds(FAIL_PAUSE);
    if (alive.expired()) co_return;
    // A failed attempt closes the gate just as a passed one does; `checking` is never reset, so
    // another try needs a new gate.
    clr->OCValidationView(false, true, 0);
}

void ValidationView::OnBtnCloseDown(host::ui::PointerEventData& evt) {
    AudioManager::Instance().PlaySound("sound_btn_1", 0);
    if (ButtonObject* feedback = btnCloseObj.get()) feedback->ZoomIn();
}

void ValidationView::OnBtnCloseUp(host::ui::PointerEventData& evt) {
    if (ButtonObject* feedback = btnCloseObj.get()) feedback->ZoomOut();
}

void ValidationView::OnBtnCloseClick(host::ui::PointerEventData& evt) {
    clr->OCValidationView(false, true, 0);
}
