#pragma once
// The dress-up character: an item whose model is a rig of named parts (body, head, face, two hairs, two
// hands, two legs) with eight typed trigger zones, five poses, a swinging stride while carried, a face that
// blinks, eats and sleeps, and a look (skin, hair, face) taken from the body-data rows.
#include <memory>

#include "core/config/Color32.hpp"
#include "core/config/ItemData.hpp"
#include "host/core/math.hpp"
#include "items/characters/Body.hpp"
#include "items/characters/CharacterAnimator.hpp"
#include "items/characters/Face.hpp"
#include "items/characters/Hair.hpp"
#include "items/characters/Hand.hpp"
#include "items/characters/Head.hpp"
#include "items/characters/Leg.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

class ClothingItem;

class CharacterItem : public BaseItem {
  public:
    using BaseItem::SetPosition;

    // The height of a character with nothing above its head.
    static constexpr float MIN_HEIGHT = 2.9f;
    // The character's origin below its seat point.
    static constexpr float SIT_OFFSET_Y = 0.852f;
    // Seconds from a pill or a medical tool to the cure.
    static constexpr float CURE_TIME = 1.0f;

    float characterHeight = MIN_HEIGHT;
    float headStartY = 0.0f;
    float hairStartY = 0.0f;
    std::unique_ptr<Head> head;
    std::unique_ptr<Body> body;
    std::unique_ptr<Hand> leftHand;
    std::unique_ptr<Hand> rightHand;
    std::unique_ptr<Leg> leftLeg;
    std::unique_ptr<Leg> rightLeg;
    std::unique_ptr<Face> face;
    std::unique_ptr<Hair> frontHair;
    std::unique_ptr<Hair> backHair;
    // r, g and b all 0: no tint, the head takes the skin colour.
    Color32 headColor;
    std::unique_ptr<CharacterAnimator> animator;
    bool isIll = false;
    // Seconds left before a cure completes; 0 for none.
    float waitCure = 0.0f;
    // The world position at the previous move step; UNSET_MOVE_POS before the first.
    host::Vec2 lastMovePos = UNSET_MOVE_POS;
    bool isPlayBlowHairAnim = false;
    float tempHairScale = 1.0f;
    float tempHairAngle = 0.0f;
    bool isPlayShakeAnim = false;
    float tempShakeX = 0.0f;
    float tempShakeY = 0.0f;
    // Seconds to the next blink.
    float blinkTime = 0.0f;
    // A locked character takes, eats and changes nothing (set by the items that hold it still).
    bool isLock = false;

    static constexpr host::Vec2 UNSET_MOVE_POS{-100.0f, -100.0f};

    // Registers the poses the seats and beds ask for with that world; every character made does it,
    // harmless again.
    static void RegisterPoses(host::World& world);

    // --- overrides, in the base's table order
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool CanPutHead(BaseItem* item) override;
    bool CanPutFace() override;
    bool CanPutBody() override;
    bool CanPutHand() override;
    void ResetComponentState() override;
    void SetComponentTriggerEnabled(bool val) override;
    void ResetState() override;
    int CalculateAngle() override;
    void CheckColls() override;
    bool CanEatThings() override;
    void EatThings(BaseItem* eatItem) override;
    void SetColliderEnabled(bool val) override;
    void OnMove() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;
    void UpdateFrontDepth() override;
    Color32 GetBodyColor() override;
    void PackData(JsonValue& obj) override;

    // --- the character's own virtual operations
    virtual void InitCharacter();
    virtual void ResetPosition();
    virtual void CalculateHeight();
    virtual void InitTops(int id);
    virtual void InitBody(int id, Color32 color);
    virtual void LateUpdateAction();
    virtual void ResetBlinkTime();
    // The character's own archive keys after the base ones.
    virtual void PackDetialData(JsonValue& obj);

    // --- assembly and zones
    void InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type,
                              ItemComponentTrigger::EnterCollision onEnter,
                              ItemComponentTrigger::ExitCollision onExit,
                              ItemComponentTrigger::AttachItem onAttachItem);
    void OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    void OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    host::Transform* OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    void SetHalfSideToBack(bool toBack, bool isLeft);
    void PlayBlowHairAnim();
    void StopBlowHairAnim();
    void PlayShakeAnim();
    void StopShakeAnim();
    void LateUpdateHairAnim();
    void LateUpdateShakeAnim();

    // --- poses
    void ChangeAnimation(CharacterAnimator::AnimName animName);

    // --- skin, head, hair and face
    void SetBodyColor(Color32 color);
    void InitHead(int id);
    void InitHeadColor();
    void ChangeHeadColor(Color32 color);
    void SetHair(int id);
    void SetHairColor(Color32 color);
    void InitHair(int id, Color32 color);
    int GetHairId() const;
    Color32 GetHairColor() const;
    void InitFace(int browId, int eyeId, int noseId, int mouthId, int featureId);
    void IsIll(bool val);
    void SetMouthState(Face::MouthState state);
    void ChangeMouth(int id);
    void SetBrowState() {}
    int GetBrowId() const;
    int GetEyeId() const;
    int GetNoseId() const;
    int GetMouthId() const;
    int GetFeatureId() const;
    void ChangeFaceAnimation(Face::State anim);
    void Cure();
    void LateUpdateBlink();
    void LateUpdateCure();

    // --- dressing
    void InitTopsIcon(int id);
    void InitPants(int id);
    void InitShoes(int id);
    int GetTopsId() const;
    // Each is false, and changes nothing, for an id without a row (the garment then drops as any item).
    bool ChangeTops(ClothingItem* tops);
    bool ChangePants(int id);
    bool ChangeShoes(int id);

    // --- holding
    // The hand of that zone type, or null.
    Hand* HandOf(ItemComponentTrigger::Type type) const;
    Leg* LegOf(ItemComponentTrigger::Type type) const;
    bool CanUseBandage(ItemComponentTrigger* trigger) const;
    bool ChildContainsBandage(AttachType type) const;
    bool CanAttachThings() const { return !FaceSleeps(); }
    void AttachItemToHandTake(Hand* hand, BaseItem* item, bool updatePosition);
    void AttachItemToHead(BaseItem* item, bool updatePosition);
    void AttachItemToFace(BaseItem* item, bool updatePosition);
    void AttachItemToBody(BaseItem* item, bool updatePosition);
    void AttachItemToHand(Hand* hand, BaseItem* item, bool updatePosition);
    void AttachItemToLeg(Leg* leg, BaseItem* item, bool updatePosition);
    void ReleaseAttachItemFromHandTake(Hand* hand, BaseItem* item);
    void ReleaseAttachItemFromHand(Hand* hand, BaseItem* item);
    void ReleaseAttachItemFromLeg(Leg* leg, BaseItem* item);
    void ReleaseAttachItemFromHead(BaseItem* item);
    void ReleaseAttachItemFromFace(BaseItem* item);
    // Another child than item, attached with one of the types, hides that part (the row flag picked).
    bool OtherChildHides(const BaseItem* item, AttachType first, AttachType second,
                         bool ItemData::*flag) const;

  protected:
    // Seats it on a seat that took it, by the seat's sit type; sitOffsetY is its origin below the seat point.
    void DropOnSeat(BaseItem& seat, float sitOffsetY);

  private:
    float DeltaTime() const;
    bool FaceSleeps() const { return face && face->state == Face::State::Sleep; }
    // Tinted in blue together with red or green: the look a cure clears.
    bool HeadTinted() const;
    bool DropOnBed();
};
