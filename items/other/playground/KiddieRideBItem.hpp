#pragma once
// A circling spring ride: takes one rider and circles it with a looping tune. A tap does nothing. After a
// reload it only re-checks whether someone sits on it.
#include "items/framework/BaseItem.hpp"
#include "items/other/playground/RideParts.hpp"

class KiddieRideBItem : public BaseItem {
  public:
    enum class State : int { Static = 0, Shake = 1 };

    // The radii of the circling.
    float X_VAL = 0.06f;
    float Y_VAL = 0.06f;
    State state = State::Static;
    host::Handle<host::Transform> sitPoint;
    host::Handle<host::Transform> spring;
    host::Handle<host::Transform> backSprite;
    host::Handle<host::Transform> platformTrans;
    // Local positions at set-up of "SitPoint", the front mask, "BackMask" and "Platform".
    float sitPointX = 0.0f;
    float sitPointY = 0.0f;
    float frontX = 0.0f;
    float frontY = 0.0f;
    float backX = 0.0f;
    float backY = 0.0f;
    float platformX = 0.0f;
    float platformY = 0.0f;
    float animY = 0.0f;
    // The circling's phase, in radians.
    float animAngle = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // Only an empty ride can be sat on.
    bool CanSit() override;
    // Refuses a second rider.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    // Replaces the base: only re-checks the rider.
    void ResetState() override;

  private:
    void CheckState();
    void SetState(int val);
    void SetAngle(float val);
    void SetKiddieRideY(float x, float y);
    void SetSpringScaleY(float y);

    RideParts parts_;
};
