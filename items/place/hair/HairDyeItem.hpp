#pragma once
// The hair dye: held at a character's head it blends the hair's colour into its row's colour in 3 s. Taken
// away early it leaves the blend where it got to; brought back it blends on from there.
#include <memory>

#include "core/config/Color32.hpp"
#include "host/physics/box_collider.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/place/hair/HeadCast.hpp"

class HairDyeItem : public BaseItem {
  public:
    static constexpr float DYE_TIME = 3.0f;

    // The collider of the head zone.
    host::Handle<host::BoxCollider> targetObject;
    host::Handle<CharacterItem> targetItem;
    // The hair colour when the dye reached this head.
    Color32 originalColor;
    Color32 newColor{255, 255, 255, 255};
    float stayTime = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // The drag effect sprays in colours between the dye's and white.
    void PlayDragEffect(float z, int sortType) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void CheckHitItem();
    void ClearTarget();

    HeadCast headCast_{{-1.5f, 1.12f}, {3.0f, 0.86f}};
};
