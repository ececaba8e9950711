#pragma once
// What the town map and its older form share: the hold-to-reset button with its hand-over of routines,
// the lamps, the day or night sky and the scroll view's overscroll bounds.
//
// The reset button: a press grows the button and fills its ring in one second while the icon turns;
// releasing early shrinks it and empties the ring twice as fast; a full ring clears every saved place,
// flashes the screen white and spins the icon back. A new press is refused until the ring has emptied.
// The grow and shrink routines share the button's scale, the fill and unfill routines the ring: a routine
// that finds its flag cleared, or a newer routine of its pair started, ends.
#include <memory>
#include <string_view>
#include <vector>

#include "core/audio/AudioPlayer.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/core/routine.hpp"
#include "host/render/color.hpp"
#include "host/ui/image.hpp"
#include "host/ui/pointer_event.hpp"
#include "host/ui/scroll_rect.hpp"
#include "views/BaseView.hpp"

class ButtonObject;
class IViewController;

class TownMapView : public BaseView {
  public:
    // The first scroll position of a run.
    static constexpr float DEFAULT_SCROLL_X = 0.388f;
    // Overscroll allowed at each end, as a share of the screen's aspect ratio.
    static constexpr float SCROLL_OVERSHOOT = 0.05f;
    // Local hours of the day sky, both included.
    static constexpr int DAY_FIRST_HOUR = 7;
    static constexpr int DAY_LAST_HOUR = 18;
    static constexpr host::Color32 DAY_SKY{125, 174, 244, 255};
    static constexpr host::Color32 NIGHT_SKY{34, 37, 91, 255};
    // Scale per second of the reset button's grow and shrink.
    static constexpr float BTN_RESET_ZOOM_SPEED = 1.0f;
    // Ring per second while held; the unfill is twice as fast.
    static constexpr float RESET_FILL_SPEED = 1.0f;
    static constexpr float RESET_UNFILL_SPEED = 2.0f;
    // The icon's turn per full ring.
    static constexpr float RESET_ICON_TURN = 360.0f;
    // The completed reset's bounce: to 1.2 times the scale at 2 per second.
    static constexpr float RESET_BOUNCE_SCALE = 1.2f;
    static constexpr float RESET_BOUNCE_SPEED = 2.0f;
    static constexpr double RESET_SPIN_DELAY = 0.1;
    static constexpr float RESET_SPIN_TIME = 2.0f;
    // The white flash: 1 s in, 0.2 s held, 1 s out.
    static constexpr float FLASH_FADE_TIME = 1.0f;
    static constexpr double FLASH_HOLD_TIME = 0.2;

    TownMapView(std::string_view viewName, IViewController* controller);

    IViewController* clr;
    host::Handle<host::Transform> scrollArea;
    std::vector<host::Handle<ButtonObject>> btns;
    host::Handle<host::ui::Image> mask;
    host::Handle<host::ui::Image> sky;
    host::Handle<host::ui::ScrollRect> scrollRect;
    float leftBorad = 0.0f;
    float rightBoard = 0.0f;
    host::Handle<host::Object> btnReset;
    host::Handle<host::Transform> btnResetIcon;
    host::Handle<host::ui::Image> btnResetBG;
    bool isInBtnResetArea = false;
    bool isBtnResetAnimPlaying = false;
    bool isBtnResetFillAnimPlaying = false;
    float rotateTime = 0.0f;
    float btnResetMinScale = 1.0f;
    float btnResetMaxScale = 1.25f;
    bool isSun = false;
    host::Handle<host::Object> light;
    std::shared_ptr<AudioPlayer> resetAudioPlayer;

    // Makes a place button of the object.
    virtual void AddButtonScript(host::Object* btnObj) = 0;
    // Keeps the horizontal position within the overscroll bounds.
    void OnScrollRectValueChange(host::Vec2 val);
    // Any lamp switch: the lamps go on or off, and stay so after a relaunch.
    void OnBtnLightClick(host::ui::PointerEventData& evt);
    // The day sky and the sun (true) or the night sky and the moon (false).
    void IsSunVisibled(bool val);
    void OnBtnResetDown(host::ui::PointerEventData& evt);
    void OnBtnResetUp(host::ui::PointerEventData& evt);
    void OnBtnResetExit(host::ui::PointerEventData& evt);
    // The release: the button shrinks and the ring empties.
    void ExitBtnReset();
    host::Routine PlayFillResetBtnAnim();
    host::Routine PlayUnfillResetBtnAnim();
    host::Routine PlayBtnResetZoomInAnim();
    host::Routine PlayBtnResetZoomOutAnim();
    host::Routine PlayResetSuccessAnim();
    // Clears every saved place at once; no control is bound to it.
    void OnBtnResetClick(host::ui::PointerEventData& evt);

    // Whether the local hour shows the day sky.
    static bool IsDayHour(int hour);
    // Whether a fill or an unfill owns the ring (a new press is refused meanwhile).
    bool IsResetRingBusy() const { return isBtnResetFillAnimPlaying || unfillPending_; }

  protected:
    // Finds "BtnReset", its icon and ring, and binds the press, release and exit.
    void BindResetButton();
    // The overscroll bounds from the screen's pixel size now.
    void ComputeScrollBounds();
    // What a completed hold clears.
    virtual void ClearAllPlaces() = 0;

  private:
    void SetBtnResetScale(float val);
    float BtnResetScale() const;
    void SetResetRing(float fill, float rotation);
    void SetMaskAlpha(float alpha);
    host::Routine ZoomBtnReset(bool grow);

    // Launch numbers of the routines owning the button's scale and the ring.
    int scaleOwner_ = 0;
    int ringOwner_ = 0;
    // An unfill is launched and has not yet emptied the ring.
    bool unfillPending_ = false;
};
