#pragma once
// The title screen: the logo and the picture behind it sway in opposite directions, the start button pulses
// and, once pressed, grows and leads to the town map; when the promotion endpoint offers one, a pulsing
// promotion button opens the parental gate in front of the promoted-apps list.
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/core/routine.hpp"
#include "host/ui/image.hpp"
#include "host/ui/pointer_event.hpp"
#include "views/BaseView.hpp"

class IViewController;
struct PromoOffer;

class MainView final : public BaseView {
  public:
    static constexpr float MIN_LOGO_X = -20.0f;
    static constexpr float MAX_LOGO_X = 20.0f;
    static constexpr float MIN_BG_ICON_X = -30.0f;
    static constexpr float MAX_BG_ICON_X = 30.0f;
    static constexpr float BTN_START_MIN_VAL = 0.9f;
    static constexpr float BTN_START_MAX_VAL = 1.1f;
    static constexpr float BTN_START_TARGET_VAL = 1.3f;
    // The promotion button's pulse.
    static constexpr float BTN_RECOMMEND_MIN_VAL = 1.0f;
    static constexpr float BTN_RECOMMEND_MAX_VAL = 1.1f;
    // Seconds of one sway sweep; parts of a pulse per second.
    static constexpr float LOGO_SWEEP_TIME = 3.0f;
    static constexpr float PULSE_SPEED = 1.5f;
    static constexpr const char* MUSIC = "music_main_view";

    explicit MainView(IViewController* controller);

    IViewController* clr;
    // Full-screen blocker, shown once the start button is pressed.
    host::Handle<host::Transform> mask;
    host::Handle<host::Transform> logo;
    float logoAnimTimer = 0.5f;
    bool isLogoMoveLeft = false;
    host::Handle<host::Transform> bgIcon;
    host::Handle<host::Object> btnStart;
    float startAnimTimer = 0.5f;
    bool isStartAnimZoomOut = false;
    bool isStartAnimPlaying = true;
    bool isBtnRecommendShow = false;
    float btnRecomendAnimTimer = 0.0f;
    bool isBtnRecommendAppear = false;
    host::Handle<host::Transform> btnRecommend;
    host::Handle<host::ui::Image> recomendImage;

    void OnLoaded() override;
    void OnBtnStartDown(host::ui::PointerEventData& evt);
    // On press: the parental gate, in front of the promoted-apps list.
    void OnBtnRecommendClick(host::ui::PointerEventData& evt);

    // Routines on Client; each ends by itself once the view's scene object is gone.
    host::Routine MainLoop();
    host::Routine BtnStartZoomIn();
    host::Routine BtnStartZoomOut();
    host::Routine DownLoadPromo();

    // One frame of the sway and of the two pulses.
    void StepAnimations(float deltaTime);
    // The fetch succeeded: the list goes to the model, the button shows the picture at the offered place.
    void ShowPromo(PromoOffer& offer);

  private:
    static void SetScale(host::Transform* target, float val);
};
