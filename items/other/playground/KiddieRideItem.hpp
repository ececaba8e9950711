#pragma once
// A spring ride: bounces its rider up and down with a looping tune; a tap on the empty ride gives two
// bounces. After a reload it only re-checks whether someone sits on it.
#include "items/framework/BaseItem.hpp"
#include "items/other/playground/RideParts.hpp"

class KiddieRideItem : public BaseItem {
  public:
    enum class State : int { Static = 0, Shake = 1 };

    // The bounce height.
    float UP_Y = 0.1f;
    State state = State::Static;
    host::Handle<host::Transform> sitPoint;
    host::Handle<host::Transform> spring;
    // Local y at set-up of "SitPoint" and of the front and back masks.
    float sitPointY = 0.0f;
    float frontY = 0.0f;
    float backY = 0.0f;
    // The current lift.
    float curY = 0.0f;
    bool isUp = true;
    // A bounce started by a tap on the empty ride, and the bounces done since.
    bool isClickShake = false;
    float clickShakeNum = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    // Replaces the base: only re-checks the rider.
    void ResetState() override;

  private:
    void CheckState();
    void SetState(int val);
    void SetKiddieRideY(float y);
    void SetSpringScaleY(float y);

    RideParts parts_;
};
