#pragma once
// The pet: it blinks, opens its mouth to food held to it, eats and drinks, grows (fat, or into the next
// animal of its row), gets messy under a hair dryer and is combed clean, falls ill from poison and is cured
// by a pill or an injection, wears a head item and leaves droppings on a double tap. Cups, drinks, dryers,
// brushes, combs and rides act on it through the operations below.
#include <memory>
#include <span>
#include <string>

#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

class ItemComponentTrigger;

class AnimalBItem : public BaseItem {
  public:
    // The face animation.
    enum class State : int { Default = 0, Blink = 1, Eat = 2, Happy = 3 };
    enum class BodyState : int { Normal = 0, Mess = 1, Fat = 2, FatMess = 3 };
    enum class EyeState : int { Normal = 0, Close = 1, Happy = 2, Ill = 3 };
    enum class MouthState : int { Normal = 0, Open = 1 };
    // One step of a change of body.
    struct BodyTurn {
        BodyState from;
        BodyState to;
    };

    // Growth at which the pet grows up, and what one meal adds.
    static constexpr float GROW_UP_AMOUNT = 10.0f;
    static constexpr float FOOD_GROWTH = 5.0f;

    State state = State::Default;
    BodyState bodyState = BodyState::Normal;
    host::Handle<host::Transform> eye;
    EyeState eyeState = EyeState::Normal;
    host::Handle<host::SpriteRenderer> eyeSprite;
    host::Handle<host::Transform> mouth;
    host::Handle<host::BoxCollider> mouthColl;
    MouthState mouthState = MouthState::Normal;
    host::Handle<host::SpriteRenderer> mouthSprite;
    host::Handle<host::Transform> head;
    host::Handle<host::BoxCollider> headColl;
    host::Handle<host::Transform> fatTrans;
    host::Handle<host::Transform> messTrans;
    // Seconds to the next blink.
    float blinkTime = 0.0f;
    bool isClosing = false;
    float animTimer = 0.0f;
    bool isIll = false;
    // Seconds until a pending cure; 0 when none.
    float waitCure = 0.0f;
    // Growth gathered by eating and drinking; it fades by 1 a second.
    float eatGrowUpTimer = 0.0f;
    // Seconds until a pending grow-up; 0 when none.
    float waitGrowUpTimer = 0.0f;
    host::Vec2 originalOffset;
    host::Vec2 originalSize;
    float blowHairTimer = 0.0f;
    bool isPlayBlowHairAnim = false;
    host::Vec3 originalModelScale{1.0f, 1.0f, 1.0f};
    SpawnHandle bubbleEfc;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool CanPutHead(BaseItem* item) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void AddBubbleEfc(const std::string& efcName) override;
    void RemoveBubbleEfc() override;
    void TouchUp(TouchEventData& touchEventData) override;
    // Leaves a dropping while the pet has made fewer than its row allows.
    void DoubleTouch(TouchEventData& touchEventData) override;
    bool CanEatThings() override;
    void EatThings(BaseItem* eatItem) override;
    void SetColliderEnabled(bool val) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(JsonValue& obj) override;

    // --- after the base's
    // The next blink in 2 to 5 s.
    virtual void ResetBlinkTime();

    void SetMouthState(MouthState val);
    // Drinking feeds the growth as eating does.
    void AddGrowUpTime(float val);
    void PlayBlowHairAnim();
    void StopBlowHairAnim();
    void TurnToClean();
    void TurnToThin();
    // An ill pet is well again 1 s later.
    void Cure();
    void IsIll(bool val);

    // The handlers of the mouth and head zones.
    void OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    void OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    host::Transform* OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger);

  protected:
    void onDestroy() override;

  private:
    // A loaded pet keeps its model's look while the saved body is the one it was built with.
    void SetBodyState(BodyState val);
    void ChangeState(State val);
    void SetEyeState(EyeState val);
    void ShowEye();
    bool CanGrow() const;
    void AddGrowth(float val);
    void GrowUp();
    void TurnToMess();
    // The turn that starts from the current body, with the change effect; nothing when none does.
    void TurnBody(std::span<const BodyTurn> turns);
    void ShowChangeEffect(host::Vec3 efcPos);
    // Where the change effect shows: above the middle of the pet's current shape.
    host::Vec3 ChangeEffectPosition() const;
    bool ShowsCarriedLook() const;
    void ShowCarriedLook(bool carried);
};
