#pragma once
// The vibrating platform: while a character lies on it and is not being carried off, its platform jitters,
// the scanner screen is lit and a hum loops; otherwise the platform rests where the template put it.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CharacterItem;

class VibratorItem : public BaseItem {
  public:
    // The character on the platform, or none.
    host::Handle<BaseItem> character;
    // The first platform area; none (logged) when the model has no "Platform..." child.
    host::Handle<host::Transform> targetPlatform;
    host::Vec3 originalPosition;
    // The platform is back at originalPosition since the last jitter.
    bool isChangeToOriginal = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the platform never moves as an item, only its platform jitters.
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

  private:
    // Lights the screen and starts the hum for the character, or darkens and silences it for none.
    void SetCharacter(BaseItem* item);
};
