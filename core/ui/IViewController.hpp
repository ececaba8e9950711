#pragma once
// What the views ask of the controller that owns them: a switch of screen, the end of the loading curtain
// and of the splash screen, opening and closing the panels, and wiping the town. The controller lives
// above the views and hands each view itself through this.
#include "core/ui/SceneType.hpp"

class IViewController {
  public:
    virtual ~IViewController() = default;

    // Starts a switch behind the curtain.
    virtual void ChangeScene(SceneType type) = 0;
    // The curtain has faded out; touch comes back.
    virtual void DestroyLoadingView() = 0;
    // Opens the title screen and loads the archive.
    virtual void OnSplashViewClose() = 0;
    // Open (true) or close the panels.
    virtual void OCPromoView(bool val, bool isDestory) = 0;
    virtual void OCValidationView(bool val, bool isDestory, int type) = 0;
    virtual void OCMessageView(bool val) = 0;
    virtual void ClearArchive() = 0;
};
