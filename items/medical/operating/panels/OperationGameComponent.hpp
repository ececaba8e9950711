#pragma once
// What every game panel of the operating-room screen shares: "BtnBack" back to the menu, the success
// effect of a finished part, the finger's last point, and the clean-up that returns the effects to the
// pool. A game finds its pieces in SetUp, which runs once when the behaviour is added to a fresh copy of
// its template (every visit starts anew).
#include <vector>

#include "core/pool/SpawnHandle.hpp"
#include "host/core/math.hpp"
#include "items/medical/operating/panels/OperationComponent.hpp"

namespace Operation {

class OperationGameComponent : public OperationComponent {
  public:
    static constexpr float EFFECT_SECONDS = 3.0f;

    // The child "BtnBack".
    host::Handle<host::Transform> btnBack;
    // The success effects shown, parented to the panel.
    std::vector<SpawnHandle> efcs;
    // The finger's world point at the panel's last press or move.
    host::Vec2 lastTouchPoint{};

    // "sound_blink" and the sparkle at that world point (just in front of it) for 3 s.
    void PlayCompleteEfc(host::Vec3 pos);
    // The effects still showing go back to the pool at once.
    void CleanUp() override;

  protected:
    using OperationComponent::OperationComponent;
    void onCreate() override;
    virtual void SetUp() {}

    // The start of every press: what the finger presses on the panel, or null before the panel knows its
    // screen. A press on "BtnBack" takes the screen back to the menu and also gives null; the panel then
    // goes at the end of the frame, so the rest of the press may still read it.
    host::Object* BeginPress(const TouchEventData& touch);
    // The finger's move since the last event, along the local axes of `space` (the parent of the piece that
    // follows it).
    host::Vec2 FingerMove(const TouchEventData& touch, const host::Object* space) const;
    void StoreTouchPoint(const TouchEventData& touch);
};

}  // namespace Operation
