#pragma once
// The hair dryers: while dragged they blow at the front-most character's head in the box before their
// nozzle, or, with no head there, at the front-most pet, whose hair or fur flutters until the dryer blows
// elsewhere or is put down. Base is BaseItem for the free dryer and LinkRopeItem for the one on a cord.
#include <memory>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/box_collider.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/hair/HeadCast.hpp"
#include "items/place/hair/PetCast.hpp"
#include "items/place/pet/AnimalBItem.hpp"

template <class Base>
class HairDryerTool : public Base {
  public:
    // The collider of the zone blown at.
    host::Handle<host::BoxCollider> targetObject;
    host::Handle<BaseItem> targetItem;

    void Init(std::shared_ptr<ItemArchiveData> data) override { Base::Init(std::move(data)); }

    void AfterFrameStep() override {
        Base::AfterFrameStep();
        if (this->isDrag) CheckHitItem();
    }

    void TouchUp(TouchEventData& touchEventData) override {
        StopBlowHairAnim();
        targetObject.reset();
        targetItem.reset();
        Base::TouchUp(touchEventData);
    }

  private:
    void CheckHitItem() {
        ItemComponentTrigger* head = headCast_.Find(*this);
        host::BoxCollider* coll = head ? head->object().template getComponent<host::BoxCollider>() : nullptr;
        BaseItem* owner = head ? head->owner.get() : nullptr;
        // A head always wins over a pet: the pets are looked for only when no head is in reach.
        if (!coll) owner = petCast_.Find(*this, coll);
        if (coll && owner) {
            if (targetObject.get() == coll) return;
            StopBlowHairAnim();
            targetObject = coll;
            targetItem = owner;
            PlayBlowHairAnim();
        } else if (targetObject || targetItem) {
            StopBlowHairAnim();
            targetObject.reset();
            targetItem.reset();
        }
    }

    void PlayBlowHairAnim() {
        if (auto* character = dynamic_cast<CharacterItem*>(targetItem.get())) character->PlayBlowHairAnim();
        if (auto* pet = dynamic_cast<AnimalBItem*>(targetItem.get())) pet->PlayBlowHairAnim();
    }

    void StopBlowHairAnim() {
        if (auto* character = dynamic_cast<CharacterItem*>(targetItem.get())) character->StopBlowHairAnim();
        if (auto* pet = dynamic_cast<AnimalBItem*>(targetItem.get())) pet->StopBlowHairAnim();
    }

    HeadCast headCast_{{-1.6f, 0.96f}, {3.0f, 0.5f}};
    PetCast petCast_{{-1.6f, 0.96f}, {3.0f, 0.5f}};
};
