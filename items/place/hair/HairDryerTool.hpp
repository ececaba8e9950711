#pragma once
// The hair dryers: while dragged they blow at the front-most character's head in the box before their
// nozzle, and its hair flutters until the dryer blows elsewhere or is put down. Base is BaseItem for the
// free dryer and LinkRopeItem for the one on a cord.
#include <memory>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/physics/box_collider.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/hair/HeadCast.hpp"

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
        if (head && coll) {
            if (targetObject.get() == coll) return;
            StopBlowHairAnim();
            targetObject = coll;
            targetItem = head->owner;
            PlayBlowHairAnim();
        } else if (targetObject || targetItem) {
            StopBlowHairAnim();
            targetObject.reset();
            targetItem.reset();
        }
    }

    void PlayBlowHairAnim() {
        if (auto* character = dynamic_cast<CharacterItem*>(targetItem.get())) character->PlayBlowHairAnim();
    }

    void StopBlowHairAnim() {
        if (auto* character = dynamic_cast<CharacterItem*>(targetItem.get())) character->StopBlowHairAnim();
    }

    HeadCast headCast_{{-1.6f, 0.96f}, {3.0f, 0.5f}};
};
