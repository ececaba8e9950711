#pragma once
// A swing: sways while someone sits on it and, when the last rider leaves, dies down in three ever smaller
// and quicker half swings. The whole model turns about its origin; a rider sits on the seat.
#include "items/framework/BaseItem.hpp"

class SwingItem : public BaseItem {
  public:
    // The steady amplitude, in degrees.
    static constexpr float SHAKE_ANGLE = 5.0f;

    // Someone sits on it.
    bool isShake = false;
    // A rider came while it was dying down: the current swing finishes before the steady one starts.
    bool isContinueShake = false;
    // The phase (radians) and its sine.
    float curVal = 0.0f;
    float curSinVal = 0.0f;
    // The half cycle the dying down runs to.
    int nextIndex = 0;
    // 1 while dying down, else 0.
    int stopAnimStage = 0;
    // The current amplitude, in degrees.
    float shakeAngle = 0.0f;
    // The seat, holding "SitPoint".
    host::Handle<host::Transform> swing;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    // The seat's "SitPoint", so a seated character hangs on the seat.
    host::Transform* GetSitPoint() override;

  private:
    void ApplyRotation();
};
