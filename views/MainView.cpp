/*
 * Animates the title screen through separate routines that share the view's flags and end once its
 * token or prefab is gone. MainLoop moves the sway and the pulses on through StepAnimations, while
 * a press on the start button runs BtnStartZoomIn and then BtnStartZoomOut. isStartAnimPlaying
 * decides who writes the start button's scale: the pulse while it is true, the zoom routines
 * afterwards. The promotion button joins the pulses when ShowPromo has accepted a fetched offer.
 */
#include "views/MainView.hpp"

#include <algorithm>
#include <cmath>

#include "core/assets/ClientHooks.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/model/SceneModel.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite.hpp"
#include "host/ui/rect_transform.hpp"
#include "views/ValidationView.hpp"
#include "views/promo/PromoDownload.hpp"

namespace {

// The clamp matters because a timer may pass 1 in the frame before Wrap resets it: at 1.04 the
// result is exactly `to`.
float Lerp(float from, float to, float t) {
    return std::lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

// The end of a back-and-forth sweep: the timer starts again and the direction flips.
void Wrap(float& timer, bool& flag) {
    if (timer < 1.0f) return;
    // The overshoot is dropped. As the direction flips too, the next sweep starts from the end
    // just reached and the picture does not jump.
    timer = 0.0f;
    flag = !flag;
}

}  // namespace

MainView::MainView(IViewController* controller) : BaseView("MainView"), clr(controller) {}

void MainView::OnLoaded() {
    mask = GetChild("Mask");
    logo = GetChild("Logo");
    bgIcon = GetChild("BGIcon");
    btnStart = GetChild("BtnStart");
    btnRecommend = GetChild("BtnRecommend");
    using Kind = host::ui::PointerEventKind;
    if (UIEventSystem* events = UIEventSystem::Get(btnStart.get())) {
        events->AddEventListener(Kind::Down, PointerListener(&MainView::OnBtnStartDown));
    }
    if (UIEventSystem* events = UIEventSystem::Get(btnRecommend.get())) {
        events->AddEventListener(Kind::Down, PointerListener(&MainView::OnBtnRecommendClick));
    }
    ClientHooks::StartRoutine(MainLoop());
    ClientHooks::StartRoutine(DownLoadPromo());
    AudioManager::Instance().PlayMusic(MUSIC);
}

void MainView::SetScale(host::Transform* target, float val) {
    if (target) target->setLocalScale({val, val, val});
}

void MainView::StepAnimations(float deltaTime) {
    // The logo and the picture behind it sway in opposite directions.
    logoAnimTimer += deltaTime / LOGO_SWEEP_TIME;
    // The timer starts at 0.5, so the first sweep begins halfway: the logo between 20 and -20 and
    // the picture between -30 and 30 are both near 0.
    if (isLogoMoveLeft) {
        VelTransform::SetLocalX(logo, Lerp(MIN_LOGO_X, MAX_LOGO_X, logoAnimTimer));
        VelTransform::SetLocalX(bgIcon, Lerp(MAX_BG_ICON_X, MIN_BG_ICON_X, logoAnimTimer));
    } else {
        VelTransform::SetLocalX(logo, Lerp(MAX_LOGO_X, MIN_LOGO_X, logoAnimTimer));
        VelTransform::SetLocalX(bgIcon, Lerp(MIN_BG_ICON_X, MAX_BG_ICON_X, logoAnimTimer));
    }
    Wrap(logoAnimTimer, isLogoMoveLeft);

    if (isBtnRecommendShow) {
        // At 1.5 parts per second, one growth or shrink takes about 0.67 s.
        btnRecomendAnimTimer += PULSE_SPEED * deltaTime;
        const float from = isBtnRecommendAppear ? BTN_RECOMMEND_MIN_VAL : BTN_RECOMMEND_MAX_VAL;
        const float to = isBtnRecommendAppear ? BTN_RECOMMEND_MAX_VAL : BTN_RECOMMEND_MIN_VAL;
        SetScale(btnRecommend.get(), Lerp(from, to, btnRecomendAnimTimer));
        Wrap(btnRecomendAnimTimer, isBtnRecommendAppear);
    }

    if (isStartAnimPlaying) {
        startAnimTimer += PULSE_SPEED * deltaTime;
        // From the starting timer of 0.5, the scale between 0.9 and 1.1 begins near 1.0, so the
        // button does not jump when the pulse starts.
        const float from = isStartAnimZoomOut ? BTN_START_MAX_VAL : BTN_START_MIN_VAL;
        const float to = isStartAnimZoomOut ? BTN_START_MIN_VAL : BTN_START_MAX_VAL;
        SetScale(btnStart.get(), Lerp(from, to, startAnimTimer));
        Wrap(startAnimTimer, isStartAnimZoomOut);
    }
}

host::Routine MainView::MainLoop() {
    const std::weak_ptr<const void> alive = AliveToken();
    for (;;) {
        co_await host::endOfFrame();
        // The view may have been deleted meanwhile: its token is read before any of its members.
        if (alive.expired() || !prefab) co_return;
        StepAnimations(host::time().deltaTime);
    }
}

void MainView::OnBtnStartDown(host::ui::PointerEventData& evt) {
    // Two fingers landing in one frame both reach the button before the mask covers it.
    if (!isStartAnimPlaying) return;
    AudioManager::Instance().PlaySound("sound_btn_1", 0);
    // Cleared before the zoom starts, so that StepAnimations no longer overwrites the scale the
    // zoom sets.
    isStartAnimPlaying = false;
    ClientHooks::StartRoutine(BtnStartZoomIn());
    VelTransform::SetObjectActive(mask, true);
}

host::Routine MainView::BtnStartZoomIn() {
    const std::weak_ptr<const void> alive = AliveToken();
    // Goes on from whatever scale the pulse left. The scale grows by 1 per second, so from 1.0 it
    // reaches 1.3 after about 0.3 s.
    float scale = btnStart ? btnStart->localScale().x : 1.0f;
    for (;;) {
        if (alive.expired() || !prefab) co_return;
        scale += host::time().deltaTime;
        if (scale >= BTN_START_TARGET_VAL) {
            SetScale(btnStart.get(), BTN_START_TARGET_VAL);
            // The zoom-out reads its starting scale from the button, so the target scale has to be
            // set before this. ChangeScene comes last because it may end the view, and nothing of
            // the view is used after it.
            ClientHooks::StartRoutine(BtnStartZoomOut());
            clr->ChangeScene(SceneType::MAP_VIEW);
            co_return;
        }
        SetScale(btnStart.get(), scale);
        co_await host::endOfFrame();
    }
}

host::Routine MainView::BtnStartZoomOut() {
    const std::weak_ptr<const void> alive = AliveToken();
    // Without a button the scale starts at 0 and the routine ends after its first frame. From 1.3
    // the shrinking takes about 1.3 s, if the view lasts that long.
    float scale = btnStart ? btnStart->localScale().x : 0.0f;
    for (;;) {
        // The target scale stays on screen for the frame that reached it.
        co_await host::endOfFrame();
        if (alive.expired() || !prefab) co_return;
        scale -= host::time().deltaTime;
        if (scale <= 0.0f) {
            SetScale(btnStart.get(), 0.0f);
            co_return;
        }
        SetScale(btnStart.get(), scale);
    }
}

void MainView::OnBtnRecommendClick(host::ui::PointerEventData& evt) {
    clr->OCValidationView(true, false, ValidationView::PROMO_VIEW_TYPE);
}

host::Routine MainView::DownLoadPromo() {
    // The callback captures `this`, so the token goes with it to tell whether the view still
    // exists.
    return PromoDownload::Run(AliveToken(), [this](PromoOffer& offer) { ShowPromo(offer); });
}

void MainView::ShowPromo(PromoOffer& offer) {
    host::Transform* button = btnRecommend.get();
    if (!prefab || !button) return;
    host::Result<std::shared_ptr<host::Sprite>> sprite = host::Sprite::fromTexture(offer.icon, {0.0f, 0.0f});
    recomendImage = button->getComponent<host::ui::Image>();
    host::ui::Image* image = recomendImage.get();
    // Tested before anything is changed: with an unusable picture the model keeps its old list and
    // the button stays as it was.
    if (!sprite || !image) return;
    // The text is moved out of the caller's offer, which must not be read for it afterwards.
    SceneModel::Instance().promoTxt = std::move(offer.listText);
    image->setSprite(sprite.value());
    image->setNativeSize();
    button->setActive(true);
    // An offer without a position leaves the button where the template put it.
    if (host::ui::RectTransform* rect = host::ui::rectOf(*button); rect && offer.descriptor.hasPos) {
        rect->setAnchoredPosition(offer.descriptor.pos);
    }
    // Timer 0 with the appear flag false starts the pulse at its large end, shrinking from 1.1 to
    // 1.0.
    btnRecomendAnimTimer = 0.0f;
    isBtnRecommendShow = true;
    isBtnRecommendAppear = false;
}
