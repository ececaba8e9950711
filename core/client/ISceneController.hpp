#pragma once
// What Client asks of the one scene controller (the frame, the after-frame step and the archiving on focus
// loss) and what the place scene tells it (the place is ready, or could not be built). The controller lives
// above the core and hands Client a maker for itself and the scene a pointer to itself.
#include <string>

class ISceneController {
  public:
    virtual ~ISceneController() = default;
    // Touch routing and the place's per-frame work.
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    // Every finger is let go before the place is archived.
    virtual void ReleaseAllTouch() = 0;
    virtual void SaveSceneArchive() = 0;
    // The place is built: the curtain lifts.
    virtual void OnSceneInitComplete() = 0;
    // The place could not be built, for that reason: the player goes back to the town map.
    virtual void OnPlaceBuildFailed(const std::string& reason) = 0;
};
