/*
 * Runs a pet with a body shape, a face, an illness and growth. Init looks up the model's children
 * and hooks the mouth and head zones to this item; AfterFrameStep then drives the timers for
 * blinking, eating, cure, growth and the blow-hair wobble. Feeding comes in through EatThings,
 * which starts an illness, a cure or growth, and the timers finish the latter two later. The look
 * has one route per part: SetBodyState for the body, ShowEye for the eye and SetMouthState for the
 * mouth.
 */
#include "items/place/pet/AnimalBItem.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/OldChildData.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

constexpr float MIN_BLINK_TIME = 2.0f;
constexpr float MAX_BLINK_TIME = 5.0f;
constexpr float BLINK_CLOSE_TIME = 0.25f;
constexpr float EAT_TIME = 1.5f;
constexpr float HAPPY_TIME = 2.0f;
constexpr float CURE_DELAY = 1.0f;
constexpr float GROW_UP_DELAY = 1.0f;
constexpr float BLOW_HAIR_MESS_TIME = 1.0f;
constexpr float WOBBLE_SCALE = 0.02f;
constexpr float WOBBLE_ANGLE = 2.0f;
constexpr float CHANGE_EFFECT_Z = -0.0014f;
constexpr host::Vec3 CURE_EFFECT_OFFSET{0.0f, 0.5f, -0.001f};
constexpr float CURE_EFFECT_TIME = 3.0f;
// Shown where each change of body or kind says.
constexpr ItemPop CHANGE_POP{};
constexpr host::Vec3 BUBBLE_OFFSET{0.0f, 0.0f, -0.0004f};
// How far below the pet a dropping starts its fall.
constexpr float DROPPING_DROP = 0.2f;
constexpr int DROPPING_SOUNDS = 3;

using Body = AnimalBItem::BodyState;
using Turn = AnimalBItem::BodyTurn;
// How each change of body goes, by the body it starts from; any other body stays as it is.
constexpr Turn MESS_TURNS[] = {{Body::Fat, Body::FatMess}, {Body::Normal, Body::Mess}};
// Clean bodies have no entry, so cleaning a clean pet changes nothing and shows no effect.
constexpr Turn CLEAN_TURNS[] = {{Body::FatMess, Body::Fat}, {Body::Mess, Body::Normal}};
// A fat and messy pet loses both at once, while one that is just messy has no entry and stays
// messy.
constexpr Turn THIN_TURNS[] = {{Body::Fat, Body::Normal}, {Body::FatMess, Body::Normal}};
// A messy pet that grows is plainly fat.
constexpr Turn GROW_TURNS[] = {{Body::Normal, Body::Fat}, {Body::Mess, Body::Fat}};

// Passes a missing parent on as null, so lookups can be chained on models that lack a part.
host::Transform* ChildOf(const host::Handle<host::Transform>& parent, const char* name) {
    host::Transform* trans = parent.get();
    return trans ? trans->findChild(name) : nullptr;
}

template <class T>
T* ComponentOf(host::Transform* trans) {
    return trans ? trans->getComponent<T>() : nullptr;
}

void SetEnabled(host::Component* component, bool val) {
    if (component) component->setEnabled(val);
}

}  // namespace

void AnimalBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    fatTrans = ChildOf(model, "Fat");
    messTrans = ChildOf(model, "Mess");
    VelTransform::SetLocalZ(fatTrans, 0.0f);
    VelTransform::SetLocalZ(messTrans, 0.0f);

    eye = ChildOf(model, "Eye");
    eyeSprite = ComponentOf<host::SpriteRenderer>(eye.get());
    mouth = ChildOf(model, "Mouth");
    mouthSprite = ComponentOf<host::SpriteRenderer>(mouth.get());
    mouthColl = ComponentOf<host::BoxCollider>(mouth.get());
    if (host::Transform* mouthTrans = mouth.get()) {
        mouthTrans->setLayer(LayerConst::ITEM_COMPONENT);
        // A trigger already on the child is reused, so it does not get a second one.
        auto* zone = mouthTrans->getComponent<ItemComponentTrigger>();
        if (!zone) zone = mouthTrans->addComponent<ItemComponentTrigger>();
        // The mouth zone binds enter and exit, for food held near it; the head zone below binds
        // the attach callback instead.
        zone->Init(this, ItemComponentTrigger::Type::Mouth,
                   ItemComponentTrigger::Bind(this, &AnimalBItem::OnComponentEnterTrigger),
                   ItemComponentTrigger::Bind(this, &AnimalBItem::OnComponentExitTrigger), {});
    }
    head = ChildOf(model, "Head");
    if (host::Transform* headTrans = head.get()) {
        headTrans->setLayer(LayerConst::ITEM_COMPONENT);
        auto* zone = headTrans->getComponent<ItemComponentTrigger>();
        if (!zone) zone = headTrans->addComponent<ItemComponentTrigger>();
        zone->Init(this, ItemComponentTrigger::Type::Head, {}, {},
                   ItemComponentTrigger::Bind(this, &AnimalBItem::OnComponentAttachItemTrigger));
        headColl = headTrans->getComponent<host::BoxCollider>();
    }

    // The box and the scale are noted before SetBodyState runs below: a fat or messy body changes
    // the collider, and the normal body has to get its own box back later.
    if (const host::BoxCollider* box = coll.get()) {
        originalOffset = box->offset();
        originalSize = box->size();
    }
    if (const host::Transform* modelTrans = model.get()) originalModelScale = modelTrans->localScale();

    ResetBlinkTime();
    if (archiveData) {
        // Clamped before the cast, so a saved 7 is read as 3 and a saved -1 as 0.
        SetBodyState(static_cast<BodyState>(std::clamp(archiveData->state, 0, 3)));
        isIll = archiveData->intParam1 == 1;
    }
    // Called directly because isIll was set without a change of eyeState, and SetEyeState would
    // return early for an unchanged eye.
    ShowEye();
}

void AnimalBItem::ResetBlinkTime() {
    blinkTime = object().world().random().range(MIN_BLINK_TIME, MAX_BLINK_TIME);
}

// Shows one of three looks: the model's own sprite for Normal, the "Fat" child for Fat, and the
// "Mess" child for both Mess and FatMess. The collider follows the look. An unchanged body returns
// at once, so nothing is set again.
void AnimalBItem::SetBodyState(BodyState val) {
    if (val == bodyState) return;
    bodyState = val;
    host::Transform* shape = nullptr;
    if (bodyState == BodyState::Fat) {
        shape = fatTrans.get();
    } else if (bodyState != BodyState::Normal) {
        shape = messTrans.get();
    }
    SetEnabled(ComponentOf<host::SpriteRenderer>(model.get()), bodyState == BodyState::Normal);
    VelTransform::SetObjectActive(fatTrans, bodyState == BodyState::Fat);
    VelTransform::SetObjectActive(messTrans, bodyState == BodyState::Mess || bodyState == BodyState::FatMess);
    host::BoxCollider* box = coll.get();
    if (bodyState == BodyState::Normal) {
        if (box) {
            box->setOffset(originalOffset);
            box->setSize(originalSize);
        }
    } else {
        // shape is the child just shown, or null when the model does not have it.
        ColliderFromChild::Take(box, shape, true);
    }
}

void AnimalBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    host::World& world = object().world();
    const float dt = world.time().deltaTime;

    // The countdown runs in every state, so a blink can also cut short the eating or happy look.
    blinkTime -= dt;
    if (blinkTime <= 0.0f) {
        ResetBlinkTime();
        ChangeState(State::Blink);
    }

    // A blink started above already counts this frame. With frames of 0.1 s animTimer reads 0.1,
    // 0.2 and 0.3, and the eye opens on the third, the first past 0.25.
    if (state != State::Default) animTimer += dt;
    if ((state == State::Happy && animTimer >= HAPPY_TIME) || (state == State::Eat && animTimer > EAT_TIME) ||
        (state == State::Blink && isClosing && animTimer > BLINK_CLOSE_TIME)) {
        isClosing = false;
        ChangeState(State::Default);
    }

    // Zero means that no cure is pending, so the block below runs once per cure.
    if (waitCure > 0.0f) {
        waitCure -= dt;
        if (waitCure <= 0.0f) {
            waitCure = 0.0f;
            isIll = false;
            // Needed although ChangeState follows: after a pill the eye state may still be Happy
            // from eating, and SetEyeState would then return without taking the ill eye away.
            ShowEye();
            ChangeState(State::Happy);
            AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
            ItemPop::ShowEffect(EffectConst::BLINK_1, GetPosition() + CURE_EFFECT_OFFSET, CURE_EFFECT_TIME);
        }
    }

    // Growth drains by one unit a second, so food has to come faster than that to add up: a value
    // of 10 is down to 6 four seconds later.
    if (eatGrowUpTimer > 0.0f) eatGrowUpTimer = std::max(eatGrowUpTimer - dt, 0.0f);
    if (waitGrowUpTimer > 0.0f) {
        waitGrowUpTimer -= dt;
        if (waitGrowUpTimer < 0.0f) {
            waitGrowUpTimer = 0.0f;
            GrowUp();
            // The pet may have been replaced by the next animal: nothing more of it this frame.
            return;
        }
    }

    if (isPlayBlowHairAnim) {
        if (host::Transform* modelTrans = model.get()) {
            // The factor, 0.98 to 1.02, is applied to the original scale and not to the present
            // one, so the random steps do not pile up over the frames.
            const float factor = world.random().range(1.0f - WOBBLE_SCALE, 1.0f + WOBBLE_SCALE);
            modelTrans->setLocalScale(originalModelScale * factor);
            modelTrans->setLocalRotation(world.random().range(-WOBBLE_ANGLE, WOBBLE_ANGLE));
            blowHairTimer += dt;
            // Called again on later frames until the wobble stops, but a body that has turned
            // messy has no entry in MESS_TURNS, so the turn and its effect happen once.
            if (blowHairTimer >= BLOW_HAIR_MESS_TIME) TurnToMess();
        }
    }
}

// Sets the state and the face that goes with it. The timed states restart animTimer; Default does
// not need to, as the timer stands still there. Blink and Default leave the mouth alone, so a
// mouth held open for food stays open through a blink.
void AnimalBItem::ChangeState(State val) {
    state = val;
    switch (val) {
        case State::Default:
            SetEyeState(EyeState::Normal);
            break;
        case State::Blink:
            animTimer = 0.0f;
            isClosing = true;
            SetEyeState(EyeState::Close);
            break;
        case State::Eat:
        case State::Happy:
            animTimer = 0.0f;
            SetEyeState(EyeState::Happy);
            SetMouthState(MouthState::Normal);
            break;
    }
}

void AnimalBItem::SetEyeState(EyeState val) {
    if (val == eyeState) return;
    eyeState = val;
    ShowEye();
}

// Illness covers the eye without touching eyeState, which goes on changing underneath, so the
// right eye appears as soon as isIll is cleared. The normal eye is the sprite on "Eye" itself and
// the other looks are its children.
void AnimalBItem::ShowEye() {
    const EyeState shown = isIll ? EyeState::Ill : eyeState;
    SetEnabled(eyeSprite.get(), shown == EyeState::Normal);
    VelTransform::SetObjectActive(ChildOf(eye, "Close"), shown == EyeState::Close);
    VelTransform::SetObjectActive(ChildOf(eye, "Happy"), shown == EyeState::Happy);
    VelTransform::SetObjectActive(ChildOf(eye, "Ill"), shown == EyeState::Ill);
}

void AnimalBItem::SetMouthState(MouthState val) {
    if (val == mouthState) return;
    mouthState = val;
    SetEnabled(mouthSprite.get(), mouthState == MouthState::Normal);
    VelTransform::SetObjectActive(ChildOf(mouth, "Open"), mouthState == MouthState::Open);
}

void AnimalBItem::IsIll(bool val) {
    isIll = val;
    ShowEye();
}

// Starts the delay that AfterFrameStep counts down. A healthy pet ignores it, and a second pill
// during the wait starts the second over.
void AnimalBItem::Cure() {
    if (isIll) waitCure = CURE_DELAY;
}

// There are two ways to grow: into the fat body, which needs the "Fat" child, or into another item
// named in changeIds.
bool AnimalBItem::CanGrow() const {
    const ItemData* row = itemData();
    return fatTrans || (row && row->changeIds && !row->changeIds->empty());
}

void AnimalBItem::AddGrowth(float val) {
    if (!CanGrow() || waitGrowUpTimer > 0.0f) return;
    // Fat bodies collect no growth, also when the row names a successor.
    if (bodyState != BodyState::Normal && bodyState != BodyState::Mess) return;
    eatGrowUpTimer += val;
    if (eatGrowUpTimer >= GROW_UP_AMOUNT) {
        // Emptied when the delay starts; until GrowUp runs, the check on waitGrowUpTimer above
        // turns further growth away.
        eatGrowUpTimer = 0.0f;
        waitGrowUpTimer = GROW_UP_DELAY;
    }
}

void AnimalBItem::AddGrowUpTime(float val) {
    AddGrowth(val);
}

bool AnimalBItem::CanEatThings() {
    return true;
}

// Poison is tested before the pill type, so a poisonous pill makes the pet ill. Food without a row
// counts as ordinary food and adds growth.
void AnimalBItem::EatThings(BaseItem* eatItem) {
    if (!eatItem) return;
    const ItemData* food = eatItem->itemData();
    if (food && food->isPoison) {
        // Drops a cure that is still waiting, which would otherwise end the new illness within a
        // second.
        waitCure = 0.0f;
        IsIll(true);
    } else if (food && food->type == ItemTypeConst::PILL) {
        Cure();
    } else {
        AddGrowth(FOOD_GROWTH);
    }
    // Also closes the mouth that was opened when the food came near.
    ChangeState(State::Eat);
    AudioManager::Instance().PlaySound(AudioConst::EAT, 0);
}

// Without changeIds the pet just changes its body. Otherwise it is exchanged for the first item
// listed there, and what it carried and what carried it are joined to the new item. All that is
// needed from the old pet is gathered before the exchange.
void AnimalBItem::GrowUp() {
    const ItemData* row = itemData();
    if (!row || !row->changeIds || row->changeIds->empty()) {
        TurnBody(GROW_TURNS);
        return;
    }

    BaseItem* parent = parentItem.get();
    const AttachType parentAttachType = attachType;
    const DepthType parentDepthType = depthSystem ? depthSystem->depthType : DepthType::Front;
    std::vector<OldChildData> children;
    for (const host::Handle<BaseItem>& child : childItems) {
        if (BaseItem* live = child.get()) {
            children.emplace_back(live, live->depthSystem ? live->depthSystem->depthType : DepthType::Front,
                                  live->attachType);
        }
    }
    const float halfHeight = coll ? coll->size().y * 0.5f : 0.0f;
    const std::string nextId = row->changeIds->front();
    // The children have to be free first, because AttachItem refuses an item that still has a
    // parent.
    ReleaseAllAttachItems();

    BaseItem* grown = ItemScene().ChangeItem(this, nextId);
    // Without a successor the children go back on the pet rather than hang in the air with no parent.
    BaseItem* holder = grown ? grown : this;
    // The handles are asked again, so a child that has gone during the exchange is skipped.
    for (const OldChildData& old : children) {
        if (BaseItem* child = old.child.get()) holder->AttachItem(child, old.depthType, old.attachType, true);
    }
    if (grown && parent) parent->AttachItem(grown, parentDepthType, parentAttachType, false);
    if (holder->depthSystem) holder->depthSystem->SortBaseNode();
    if (!grown) return;
    // Uses the new item's position with the half height taken earlier, since this pet may no
    // longer be usable here.
    const host::Vec3 at = grown->GetPosition();
    ShowChangeEffect({at.x, at.y + halfHeight, at.z + CHANGE_EFFECT_Z});
}

// Gives a point half the collider's height above the pet's position: with a box 2 high and the pet
// at y 3, the effect is at y 4.
host::Vec3 AnimalBItem::ChangeEffectPosition() const {
    const host::Vec3 at = GetPosition();
    const float halfHeight = coll ? coll->size().y * 0.5f : 0.0f;
    return {at.x, at.y + halfHeight, at.z + CHANGE_EFFECT_Z};
}

void AnimalBItem::ShowChangeEffect(host::Vec3 efcPos) {
    CHANGE_POP.Show(efcPos);
}

// Looks for the present body among the from values and takes the first match. Without a match
// neither the body nor the effect changes. The effect position is worked out after SetBodyState,
// so it uses the new body's collider.
void AnimalBItem::TurnBody(std::span<const BodyTurn> turns) {
    const auto turn =
        std::find_if(turns.begin(), turns.end(), [this](const BodyTurn& t) { return t.from == bodyState; });
    if (turn == turns.end()) return;
    SetBodyState(turn->to);
    ShowChangeEffect(ChangeEffectPosition());
}

void AnimalBItem::TurnToMess() {
    // A model without a "Mess" child has no messy look to show, so it stays as it is.
    if (messTrans) TurnBody(MESS_TURNS);
}

void AnimalBItem::TurnToClean() {
    TurnBody(CLEAN_TURNS);
}

void AnimalBItem::TurnToThin() {
    TurnBody(THIN_TURNS);
}

void AnimalBItem::PlayBlowHairAnim() {
    blowHairTimer = 0.0f;
    isPlayBlowHairAnim = true;
}

// The last wobble frame leaves a random scale and angle behind, so both are put back here.
// Clearing the timer makes the next spell need its full second before the pet turns messy.
void AnimalBItem::StopBlowHairAnim() {
    blowHairTimer = 0.0f;
    isPlayBlowHairAnim = false;
    if (host::Transform* modelTrans = model.get()) {
        modelTrans->setLocalScale(originalModelScale);
        modelTrans->setLocalRotation(0.0f);
    }
}

void AnimalBItem::OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger || trigger->type != ItemComponentTrigger::Type::Mouth) return;
    if (!item->CanEat() || !CanEatThings()) return;
    // Ends a blink, happy or eating look at once, so its timer cannot change the face while food
    // is at the mouth.
    state = State::Default;
    SetEyeState(EyeState::Normal);
    SetMouthState(MouthState::Open);
}

void AnimalBItem::OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger || trigger->type != ItemComponentTrigger::Type::Mouth) return;
    if (!item->CanEat() || !CanEatThings()) return;
    SetMouthState(MouthState::Normal);
}

// Returns the head as the new parent when the item was attached, and null when it was refused. A
// null item needs no test here because AttachItem turns it away.
host::Transform* AnimalBItem::OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!trigger || trigger->type != ItemComponentTrigger::Type::Head) return nullptr;
    if (!AttachItem(item, DepthType::Front, AttachType::PutHead, false)) return nullptr;
    return head.get();
}

bool AnimalBItem::CanPutHead(BaseItem* item) {
    const ItemData* row = item ? item->itemData() : nullptr;
    return row && row->type == ItemTypeConst::PET_HEAD_ITEM;
}

bool AnimalBItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                             bool updatePosition) {
    // An item with a parent must be released first. The last two tests keep the tree free of
    // loops: the pet cannot carry itself or something that already carries the pet.
    if (!item || item->parentItem || item == this || item->ContainsChild(this)) return false;
    if (attachType == AttachType::PutHead) {
        // The head becomes the parent before the position is set, so that putHeadX is measured
        // from the head.
        if (host::Transform* headTrans = head.get()) item->SetParent(headTrans);
        if (updatePosition) {
            const ItemData* row = item->itemData();
            item->SetLocalPosition(row ? row->putHeadX : 0.0f, 0.0f);
        }
    }
    return BaseItem::AttachItem(item, depthType, attachType, updatePosition);
}

// The mouth and head zones follow the body's collider, so they are switched off and on together
// with it.
void AnimalBItem::SetColliderEnabled(bool val) {
    BaseItem::SetColliderEnabled(val);
    SetEnabled(mouthColl.get(), val);
    SetEnabled(headColl.get(), val);
}

// Reads just the first key and the first value of the row: "i1" with "1" turns the look on, and
// the same pair further down the lists does not count.
bool AnimalBItem::ShowsCarriedLook() const {
    const ItemData* row = itemData();
    return row && row->parmsKey && !row->parmsKey->empty() && row->parmsKey->front() == "i1" &&
           row->parmsVal && !row->parmsVal->empty() && row->parmsVal->front() == "1";
}

// Swaps the model's own sprite for the "Drag" child while the pet is held, and back on release.
void AnimalBItem::ShowCarriedLook(bool carried) {
    if (!ShowsCarriedLook()) return;
    VelTransform::SetObjectActive(ChildOf(model, "Drag"), carried);
    SetEnabled(ComponentOf<host::SpriteRenderer>(model.get()), !carried);
}

void AnimalBItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    ShowCarriedLook(true);
}

void AnimalBItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    ShowCarriedLook(false);
}

void AnimalBItem::DoubleTouch(TouchEventData& touchEventData) {
    // The pet's model has no "CreatePoint": droppings come from the pet itself.
    if (!ProductMaker::Make(*this, DROPPING_DROP)) return;
    const int sound = object().world().random().range(1, DROPPING_SOUNDS + 1);
    AudioManager::Instance().PlaySound(AudioConst::SHIT + std::to_string(sound), 0);
}

// Holds one bubble at a time: while one is there a second request is ignored, whatever its name. A
// failed spawn leaves the handle empty, so a later call tries again.
void AnimalBItem::AddBubbleEfc(const std::string& efcName) {
    host::Transform* mouthTrans = mouth.get();
    if (bubbleEfc || !mouthTrans) return;
    bubbleEfc = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + efcName);
    if (host::Transform* efc = bubbleEfc.get()) {
        efc->setParent(mouthTrans);
        efc->setLocalPosition(BUBBLE_OFFSET);
        // Set anew because an object from the pool may still have the scale of its last use.
        efc->setLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void AnimalBItem::RemoveBubbleEfc() {
    GamePoolManager::Instance().Despawn(bubbleEfc);
    bubbleEfc.reset();
}

void AnimalBItem::onDestroy() {
    // Gives the bubble back to the pool before the base tears the pet down, as it hangs under the
    // pet's mouth.
    RemoveBubbleEfc();
    BaseItem::onDestroy();
}

void AnimalBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // The two values set here are those Init reads back. Growth so far and a waiting cure are not
    // written here, so a pet saved during the cure delay is stored as ill.
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(bodyState)));
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(isIll ? 1 : 0));
}
