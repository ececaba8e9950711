/*
 * Runs the reset button, the lamps, the sky and the scroll limits shared by the map views. A press
 * starts a grow and a fill routine; a release, an exit or a full ring goes through ExitBtnReset,
 * which starts the shrink and the unfill. The routines of a pair hand over through a playing flag
 * and a launch number, and after a wait they check that the view still exists before touching it.
 * A full ring also clears the places and starts the flash.
 */
#include "views/map/TownMapView.hpp"

#include <algorithm>

#include "core/assets/ClientHooks.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/SaveManager.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "views/map/MapViewComponentTypes.hpp"
#include "views/map/MapViewSunMoon.hpp"

namespace {

using host::ui::PointerEventKind;

constexpr const char* RESET_RELEASE_SOUND = "sound_btn_reset_2";

float FrameTime() {
    return host::time().deltaTime;
}

}  // namespace

TownMapView::TownMapView(std::string_view viewName, IViewController* controller)
    : BaseView(viewName), clr(controller) {
    // The layout may carry decorations of its own: their names are known before the template is made.
    MapViewComponentTypes::Register();
}

// Hour 18 counts as day, so the day sky lasts until 18:59.
bool TownMapView::IsDayHour(int hour) {
    return hour >= DAY_FIRST_HOUR && hour <= DAY_LAST_HOUR;
}

void TownMapView::ComputeScrollBounds() {
    const int height = host::device::screenHeight();
    // On a 1920 x 1080 screen the aspect is about 1.78 and the bounds about -0.089 and 1.089; a
    // height of zero gives exactly 0 and 1.
    const float aspect = height > 0 ? static_cast<float>(host::device::screenWidth()) / height : 0.0f;
    leftBorad = -SCROLL_OVERSHOOT * aspect;
    rightBoard = 1.0f + SCROLL_OVERSHOOT * aspect;
}

void TownMapView::OnScrollRectValueChange(host::Vec2 val) {
    host::ui::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    if (val.x < leftBorad) {
        scroll->setHorizontalNormalizedPosition(leftBorad);
    } else if (val.x > rightBoard) {
        scroll->setHorizontalNormalizedPosition(rightBoard);
    }
}

void TownMapView::OnBtnLightClick(host::ui::PointerEventData& evt) {
    host::Object* lamps = light.get();
    if (!lamps) return;
    // The lamps' own active state is the source of truth; the save receives the state after the
    // switch.
    const bool open = !lamps->activeSelf();
    lamps->setActive(open);
    AudioManager::Instance().PlaySound(AudioConst::LAMP_OPEN_CLOSE, 0);
    SaveManager::Instance().IsMapViewLampOpen(open);
}

// The flag and the sky colour change even when there is no scroll area to hold a sun or moon.
void TownMapView::IsSunVisibled(bool val) {
    isSun = val;
    if (host::ui::Image* skyImage = sky.get())
        skyImage->setColor(host::Color::fromColor32(val ? DAY_SKY : NIGHT_SKY));
    host::Transform* area = scrollArea.get();
    if (!area) return;
    host::Object* shown = area->findChild(val ? "Sun" : "Moon");
    host::Object* hidden = area->findChild(val ? "Moon" : "Sun");
    if (shown) {
        // The view can switch between day and night repeatedly, so the component is added only
        // when the object has none.
        if (!shown->getComponent<MapViewSunMoon>()) shown->addComponent<MapViewSunMoon>();
        shown->setActive(true);
    }
    if (hidden) hidden->setActive(false);
}

void TownMapView::BindResetButton() {
    host::Transform* button = GetChild("BtnReset");
    btnReset = button;
    btnResetIcon = GetChild("BtnReset/Icon");
    host::Transform* ring = GetChild("BtnReset/FillBG");
    btnResetBG = ring ? ring->getComponent<host::ui::Image>() : nullptr;
    if (!button) return;
    UIEventSystem* events = UIEventSystem::Get(button);
    events->AddEventListener(PointerEventKind::Down, PointerListener(&TownMapView::OnBtnResetDown));
    events->AddEventListener(PointerEventKind::Up, PointerListener(&TownMapView::OnBtnResetUp));
    events->AddEventListener(PointerEventKind::Exit, PointerListener(&TownMapView::OnBtnResetExit));
}

void TownMapView::OnBtnResetDown(host::ui::PointerEventData& evt) {
    // Covers the fill, the unfill and the gap between them, so two presses never compete for the
    // ring.
    if (IsResetRingBusy()) return;
    isInBtnResetArea = true;
    AudioManager& audio = AudioManager::Instance();
    // Created on the first press and reused by later ones.
    if (!resetAudioPlayer) resetAudioPlayer = audio.CreateAudioPlayer(transform.get(), false);
    audio.PlayAudio(AudioConst::RESET, false, resetAudioPlayer);
    ClientHooks::StartRoutine(PlayBtnResetZoomInAnim());
    ClientHooks::StartRoutine(PlayFillResetBtnAnim());
}

void TownMapView::OnBtnResetUp(host::ui::PointerEventData& evt) {
    // One press can bring both an exit and a release; the first clears the flag and the second
    // ends here. A completed fill clears it too, so lifting the finger afterwards does nothing.
    if (!isInBtnResetArea) return;
    isInBtnResetArea = false;
    ExitBtnReset();
}

void TownMapView::OnBtnResetExit(host::ui::PointerEventData& evt) {
    OnBtnResetUp(evt);
}

// Called for an early release and by the fill routine once the ring is full. The hold sound is
// stopped first because the release sound uses the same player.
void TownMapView::ExitBtnReset() {
    AudioManager& audio = AudioManager::Instance();
    if (resetAudioPlayer) {
        audio.StopAudio(resetAudioPlayer);
        audio.PlayAudio(RESET_RELEASE_SOUND, false, resetAudioPlayer);
    }
    ClientHooks::StartRoutine(PlayBtnResetZoomOutAnim());
    ClientHooks::StartRoutine(PlayUnfillResetBtnAnim());
}

void TownMapView::OnBtnResetClick(host::ui::PointerEventData& evt) {
    SceneModel::Instance().ResetArchiveData();
}

float TownMapView::BtnResetScale() const {
    // x stands for the whole scale because SetBtnResetScale writes the same value to all three
    // axes.
    const host::Object* button = btnReset.get();
    return button ? button->localScale().x : btnResetMinScale;
}

void TownMapView::SetBtnResetScale(float val) {
    if (host::Object* button = btnReset.get()) button->setLocalScale({val, val, val});
}

void TownMapView::SetResetRing(float fill, float rotation) {
    if (host::ui::Image* ring = btnResetBG.get()) ring->setFillAmount(fill);
    if (host::Transform* icon = btnResetIcon.get()) icon->setLocalRotation(rotation);
}

void TownMapView::SetMaskAlpha(float alpha) {
    if (host::ui::Image* flash = mask.get()) flash->setColor({1.0f, 1.0f, 1.0f, alpha});
}

host::Routine TownMapView::PlayBtnResetZoomInAnim() {
    return ZoomBtnReset(true);
}
host::Routine TownMapView::PlayBtnResetZoomOutAnim() {
    return ZoomBtnReset(false);
}

host::Routine TownMapView::ZoomBtnReset(bool grow) {
    // This weak token lives in the routine's own frame, so it can still be asked after the view is
    // gone.
    const std::weak_ptr<const void> alive = AliveToken();
    // The token first: nothing of a destroyed view may be touched, not even to call it.
    const auto exists = [&alive, this] { return !alive.expired() && prefab; };
    // Takes the scale over: an older grow or shrink finds a different number and ends, even after
    // the flag is set again below.
    const int me = ++scaleOwner_;
    isBtnResetAnimPlaying = false;
    // A running grow or shrink sees the flag clear at this end of frame and ends.
    co_await host::endOfFrame();
    // When two are launched before the frame ends, only the later one goes on.
    if (!exists() || scaleOwner_ != me) co_return;
    isBtnResetAnimPlaying = true;
    // Starts from the current scale, so a release halfway through the growth shrinks from there
    // without a jump. The full way from 1 to 1.25 takes a quarter of a second.
    float scale = BtnResetScale();
    const float target = grow ? btnResetMaxScale : btnResetMinScale;
    while (exists() && isBtnResetAnimPlaying && scaleOwner_ == me) {
        const float step = BTN_RESET_ZOOM_SPEED * FrameTime();
        scale = grow ? std::min(scale + step, target) : std::max(scale - step, target);
        SetBtnResetScale(scale);
        // Exact comparison works here because min and max return the target itself once it is
        // reached.
        if (scale == target) {
            isBtnResetAnimPlaying = false;
            // The end of a shrink also cuts off whatever the shared player is still playing.
            if (!grow && resetAudioPlayer) AudioManager::Instance().StopAudio(resetAudioPlayer);
            co_return;
        }
        co_await host::endOfFrame();
    }
}

host::Routine TownMapView::PlayFillResetBtnAnim() {
    const std::weak_ptr<const void> alive = AliveToken();
    // The token first: nothing of a destroyed view may be touched, not even to call it.
    const auto exists = [&alive, this] { return !alive.expired() && prefab; };
    const int me = ++ringOwner_;
    // Set before the wait, so the ring already counts as busy during it.
    isBtnResetFillAnimPlaying = true;
    co_await host::endOfFrame();
    if (!exists()) co_return;
    float fill = btnResetBG ? btnResetBG->fillAmount() : 0.0f;
    float rotation = btnResetIcon ? btnResetIcon->localRotation() : 0.0f;
    // The flag alone would not do: an unfill clears it but sets it again one frame later, and the
    // launch number keeps this loop from resuming then.
    while (exists() && isBtnResetFillAnimPlaying && ringOwner_ == me) {
        fill += RESET_FILL_SPEED * FrameTime();
        // Fill and turn advance together: half a second of holding gives a fill of 0.5 and a turn
        // of 180 degrees.
        rotation += RESET_ICON_TURN * FrameTime();
        if (fill < 1.0f) {
            SetResetRing(fill, rotation);
            co_await host::endOfFrame();
            continue;
        }
        // A full ring: the reset happens even though the finger is still down.
        SetResetRing(1.0f, 0.0f);
        ClearAllPlaces();
        // Must be cleared before the waits below, or lifting the finger would call ExitBtnReset a
        // second time.
        isInBtnResetArea = false;
        ClientHooks::StartRoutine(PlayResetSuccessAnim());
        float scale = BtnResetScale();
        // The growth has normally ended by now, so the bounce goes from 1.25 to 1.5 in an eighth
        // of a second. The fill flag is still set meanwhile, which keeps new presses out.
        const float bounce = RESET_BOUNCE_SCALE * scale;
        while (scale < bounce) {
            scale = std::min(scale + RESET_BOUNCE_SPEED * FrameTime(), bounce);
            SetBtnResetScale(scale);
            co_await host::endOfFrame();
            if (!exists()) co_return;
        }
        // The unfill launched here takes over the ring number; this routine goes on regardless, as
        // the steps below no longer test it.
        ExitBtnReset();
        // The unfill turns the icon as well, so the spin waits until the ring is empty; otherwise
        // both would write the rotation.
        co_await host::seconds(RESET_SPIN_DELAY);
        while (exists() && IsResetRingBusy()) co_await host::endOfFrame();
        if (!exists()) co_return;
        rotateTime = 0.0f;
        // Two seconds at 360 degrees per second make two full turns backwards.
        while (rotateTime < RESET_SPIN_TIME) {
            if (host::Transform* icon = btnResetIcon.get())
                icon->setLocalRotation(-RESET_ICON_TURN * rotateTime);
            rotateTime += FrameTime();
            co_await host::endOfFrame();
            if (!exists()) co_return;
        }
        if (host::Transform* icon = btnResetIcon.get()) icon->setLocalRotation(0.0f);
        co_await host::endOfFrame();
        if (!exists()) co_return;
        // The flash lasts about 2.2 seconds and normally has hidden the mask already; this repeats
        // it at the end of the spin.
        if (host::ui::Image* flash = mask.get()) flash->object().setActive(false);
        co_return;
    }
}

host::Routine TownMapView::PlayUnfillResetBtnAnim() {
    const std::weak_ptr<const void> alive = AliveToken();
    // The token first: nothing of a destroyed view may be touched, not even to call it.
    const auto exists = [&alive, this] { return !alive.expired() && prefab; };
    const int me = ++ringOwner_;
    // Keeps IsResetRingBusy true through the wait below, while the playing flag is down.
    unfillPending_ = true;
    // A running fill sees the flag clear at this end of frame and ends without completing.
    isBtnResetFillAnimPlaying = false;
    co_await host::endOfFrame();
    if (!exists() || ringOwner_ != me) co_return;
    isBtnResetFillAnimPlaying = true;
    // Continues from wherever the fill stopped.
    float fill = btnResetBG ? btnResetBG->fillAmount() : 0.0f;
    float rotation = btnResetIcon ? btnResetIcon->localRotation() : 0.0f;
    while (exists() && isBtnResetFillAnimPlaying && ringOwner_ == me) {
        fill -= RESET_UNFILL_SPEED * FrameTime();
        // The turn is scaled by the same speed as the ring, so both run out together: from 0.5 and
        // 180 degrees they reach zero after a quarter of a second.
        rotation -= RESET_UNFILL_SPEED * RESET_ICON_TURN * FrameTime();
        if (fill <= 0.0f) {
            SetResetRing(0.0f, 0.0f);
            isBtnResetFillAnimPlaying = false;
            // With both flags down, the button accepts a press again.
            unfillPending_ = false;
            co_return;
        }
        SetResetRing(fill, rotation);
        co_await host::endOfFrame();
    }
}

host::Routine TownMapView::PlayResetSuccessAnim() {
    const std::weak_ptr<const void> alive = AliveToken();
    // The token first: nothing of a destroyed view may be touched, not even to call it.
    const auto exists = [&alive, this] { return !alive.expired() && prefab; };
    host::ui::Image* flash = mask.get();
    if (!flash) co_return;
    float alpha = 0.0f;
    // Made transparent before it is shown, so no earlier alpha appears for a frame.
    SetMaskAlpha(alpha);
    flash->object().setActive(true);
    while (alpha < 1.0f) {
        co_await host::endOfFrame();
        if (!exists()) co_return;
        // The cap at 1 makes the loop end exactly at full white, however long the last frame was.
        alpha = std::min(alpha + FrameTime() / FLASH_FADE_TIME, 1.0f);
        SetMaskAlpha(alpha);
    }
    co_await host::seconds(FLASH_HOLD_TIME);
    while (alpha > 0.0f) {
        co_await host::endOfFrame();
        if (!exists()) co_return;
        alpha = std::max(alpha - FrameTime() / FLASH_FADE_TIME, 0.0f);
        SetMaskAlpha(alpha);
    }
    SetMaskAlpha(0.0f);
    // The handle is read again because the image may have gone during the waits.
    if (host::ui::Image* image = mask.get()) image->object().setActive(false);
}
