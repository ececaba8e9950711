#pragma once
// A ride-on toy: the first character put on it sits astride, and its wheels turn while it is pushed.
#include <memory>

#include "host/core/handle.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/BaseItem.hpp"

class RideItem : public BaseItem {
  public:
    host::Handle<CharacterItem> rideCharacter;
    host::Handle<host::Transform> leftTyre;
    host::Handle<host::Transform> rightTyre;
    float angle = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void FlipHorizontal(bool turnToFront) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

  private:
    // The rider's far-side limbs behind the body, mirrored when the toy faces left.
    void CheckRideCharacter();
};
