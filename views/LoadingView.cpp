/*
 * Runs the curtain as a small state machine: IsAppear and CloseView set flags and starting alphas,
 * and MainLoop moves the alphas on frame by frame. The loop starts from either load callback, so a
 * request made before loading ends waits in the fields for it. The fade-in is tested before the
 * closing, so a close asked for too early takes effect once the curtain is opaque.
 */
#include "views/LoadingView.hpp"

#include "core/assets/ClientHooks.hpp"
#include "core/events/GameEvent.hpp"
#include "core/ui/IViewController.hpp"
#include "host/core/world.hpp"

LoadingView::LoadingView(IViewController* controller) : BaseView("LoadingView"), clr(controller) {}

void LoadingView::IsAppear(bool val, float speed) {
    if (!val) {
        isAppear = false;
        canvasAlpha = 1.0f;
        ApplyCanvasAlpha();
        return;
    }
    isAppear = true;
    appearSpeed = speed;
    canvasAlpha = 0.0f;
    // A curtain re-used while fading out waits for the new target before it lifts.
    isClosing = false;
    iconAlpha = 1.0f;
    RandomIcon();
    ApplyCanvasAlpha();
    ApplyIconAlpha();
}

void LoadingView::OnLoaded() {
    host::Object* root = prefab.get();
    canvasGroup = root ? root->getComponent<host::ui::CanvasGroup>() : nullptr;
    ApplyCanvasAlpha();
    iconTrans = GetChild("Icon");
    iconCanvas = iconTrans ? iconTrans->getComponent<host::ui::CanvasGroup>() : nullptr;
    ApplyIconAlpha();
    topView = prefab;
    // An IsAppear call made before loading had no icon to choose from, so the choice is made here.
    RandomIcon();
    StartMainLoop();
}

void LoadingView::OnLoadFailed() {
    StartMainLoop();
}

void LoadingView::RandomIcon() {
    host::Transform* icon = iconTrans.get();
    if (!icon || icon->childCount() == 0) return;
    const int count = static_cast<int>(icon->childCount());
    const int chosen = host::random().range(0, count);
    for (int i = 0; i < count; ++i) icon->child(static_cast<std::size_t>(i))->setActive(i == chosen);
}

void LoadingView::StartMainLoop() {
    // The flag is not cleared again: a second loop on the same view would step the alphas twice
    // per frame and double the fade speed.
    if (mainLoopRunning_) return;
    mainLoopRunning_ = true;
    ClientHooks::StartRoutine(MainLoop());
}

host::Routine LoadingView::MainLoop() {
    const std::weak_ptr<const void> alive = AliveToken();
    // Remembered because a failed load may leave no prefab from the start; only losing one that
    // was there ends the loop.
    const bool hadPrefab = static_cast<bool>(prefab);
    for (;;) {
        // Every step follows a drawn frame, the first one included.
        co_await host::endOfFrame();
        if (alive.expired() || IsDestroyed() || (hadPrefab && !prefab)) co_return;
        const float dt = host::time().deltaTime;
        if (isAppear) {
            canvasAlpha += dt * appearSpeed;
            if (canvasAlpha >= 1.0f) {
                isAppear = false;
                canvasAlpha = 1.0f;
            }
            ApplyCanvasAlpha();
            if (!isAppear) {
                Fire(BaseEvent(GameEvent::LOADING_VIEW_APPEAR));
                // A listener may end the view while the event is being fired, so the token is read
                // again before the loop goes on.
                if (alive.expired()) co_return;
            }
        } else if (isClosing) {
            // The last step may take the alpha a little below zero, after which the icon is left
            // alone while the curtain goes on fading.
            if (iconAlpha > 0.0f) {
                iconAlpha -= CLOSE_SPEED * dt;
                ApplyIconAlpha();
            }
            if (iconAlpha < ICON_ALPHA_CURTAIN_FADE) {
                canvasAlpha -= CLOSE_SPEED * dt;
                ApplyCanvasAlpha();
                if (canvasAlpha <= 0.0f) {
                    // Destroys this view: nothing of it may be touched afterwards.
                    clr->DestroyLoadingView();
                    co_return;
                }
            }
        }
    }
}

void LoadingView::ApplyCanvasAlpha() {
    if (host::ui::CanvasGroup* group = canvasGroup.get()) group->setAlpha(canvasAlpha);
}

void LoadingView::ApplyIconAlpha() {
    if (host::ui::CanvasGroup* group = iconCanvas.get()) group->setAlpha(iconAlpha);
}
