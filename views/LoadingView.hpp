#pragma once
// The loading curtain: fades in over the current screen, fires "game.loading_view_appear" on itself once
// opaque, and when told to close fades its icon for 0.3 s alone, then icon and curtain together for
// another 0.5 s, and asks the controller to destroy it.
#include "host/core/handle.hpp"
#include "host/core/routine.hpp"
#include "host/ui/canvas_group.hpp"
#include "views/BaseView.hpp"

class IViewController;

class LoadingView final : public BaseView {
  public:
    // Alpha per second of the icon, and then of the whole curtain, while closing.
    static constexpr float CLOSE_SPEED = 2.0f;
    // The curtain starts to fade once the icon is fainter than this.
    static constexpr float ICON_ALPHA_CURTAIN_FADE = 0.4f;

    explicit LoadingView(IViewController* controller);

    IViewController* clr;
    host::Handle<host::ui::CanvasGroup> canvasGroup;
    host::Handle<host::Transform> iconTrans;
    host::Handle<host::ui::CanvasGroup> iconCanvas;
    bool isAppear = false;
    bool isClosing = false;
    float canvasAlpha = 1.0f;
    float iconAlpha = 1.0f;
    float appearSpeed = 0.0f;

    // True starts fading in from transparent at `speed` alpha per second (a curtain that was closing
    // stops closing and shows its icon again); false makes it opaque at once.
    void IsAppear(bool val, float speed);
    void OnLoaded() override;
    // Without its template the curtain still runs its timings, unseen, so the switch completes.
    void OnLoadFailed() override;
    void RandomIcon();
    // Once per frame, after drawing, while the curtain exists.
    host::Routine MainLoop();
    void CloseView() { isClosing = true; }

  private:
    void StartMainLoop();
    void ApplyCanvasAlpha();
    void ApplyIconAlpha();

    bool mainLoopRunning_ = false;
};
