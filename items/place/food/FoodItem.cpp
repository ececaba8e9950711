/*
 * Keeps a food's tint, its form and its place in a stack. Heating lowers the tint step by step and
 * hands the heat on to burnable children; the tint is saved and read back in Init. A double tap, a
 * long fall or a stacking can swap the item through the scene's ChangeItem, after which the code
 * goes on with the returned item. The change after a fall takes two calls: TouchUp sets a flag and
 * FreeFallComplete acts on it.
 */
#include "items/place/food/FoodItem.hpp"

#include <algorithm>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/TouchEventData.hpp"
#include "items/place/food/Burnable.hpp"

namespace {

constexpr float BURN_STEP_TIME = 0.6f;
constexpr std::uint8_t BURN_GREEN_STEP = 6;
constexpr std::uint8_t BURN_BLUE_STEP = 9;
// Browning stops at this green; the food then takes the toasted colour.
constexpr std::uint8_t LAST_BURN_GREEN = 190;
constexpr Color32 TOASTED{255, 190, 160, 255};
// A fall from higher than this above its landing point breaks a food so configured.
constexpr float BREAK_FALL_HEIGHT = 1.4f;
constexpr int PLACE_ANYTHING = 6666;
constexpr int PLACE_CHARACTER = 1024;
constexpr host::Vec3 TAP_POP_OFFSET{0.0f, 0.4f, -0.0004f};
constexpr float LANDING_POP_Y = 0.2f;
constexpr float LANDING_POP_Z = -0.001f - 0.0004f;

bool HasChildren(const BaseItem& item) {
    return std::any_of(item.childItems.begin(), item.childItems.end(),
                       [](const host::Handle<BaseItem>& child) { return child.get() != nullptr; });
}

// A change of form, a stacking.
constexpr ItemPop FOOD_POP{};

void Pop(host::Vec3 at) {
    FOOD_POP.Show(at);
}

BaseItem* Change(BaseItem* item, const std::string& id) {
    return item->ItemScene().ChangeItem(item, id);
}

}  // namespace

void FoodItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    modelSprite = modelTrans ? modelTrans->getComponent<host::SpriteRenderer>() : nullptr;
    // A food made new has no colour of its own in its record: it keeps its model's.
    if (archiveData) {
        const Color32 saved = archiveData->bodyColor;
        // One zero channel is enough for the saved colour to be passed over. Alpha is not taken
        // from the record: it is set to 255.
        if (saved.r != 0 && saved.g != 0 && saved.b != 0) SetColor({saved.r, saved.g, saved.b, 255});
    }
    stackPoint = modelTrans ? modelTrans->findChild("StackPoint") : nullptr;
}

// The tint is kept in bodyColor even when the model has no sprite, so browning and saving still
// work from it.
void FoodItem::SetColor(Color32 color) {
    bodyColor = color;
    if (host::SpriteRenderer* sprite = modelSprite.get())
        sprite->setColor32(host::Color32{color.r, color.g, color.b, color.a});
}

bool FoodItem::IsStackFood() const {
    const ItemData* row = itemData();
    return row && row->type == ItemTypeConst::STACK_FOOD;
}

bool FoodItem::CanStackUp() const {
    return !HasChildren(*this) && InGroundOrHand();
}

// Climbs the stack by calling itself on each food parent until it meets something else. No parent
// or a character passes; any other holder passes only if its row's canPlaceTypes lists one of the
// two values below, and fails when it has no such list.
bool FoodItem::InGroundOrHand() const {
    const BaseItem* parent = parentItem.get();
    if (!parent) return true;
    if (parent->ScriptType() == ItemScriptTypeConst::FOOD) {
        const auto* food = dynamic_cast<const FoodItem*>(parent);
        return food && food->InGroundOrHand();
    }
    if (parent->ScriptType() == ItemScriptTypeConst::CHARACTER) return true;
    const ItemData* row = parent->itemData();
    if (!row || !row->canPlaceTypes) return false;
    return std::any_of(row->canPlaceTypes->begin(), row->canPlaceTypes->end(),
                       [](int type) { return type == PLACE_ANYTHING || type == PLACE_CHARACTER; });
}

const std::string* FoodItem::NextForm() const {
    const ItemData* row = itemData();
    if (!row || !row->changeIds || row->changeIds->empty() || HasChildren(*this)) return nullptr;
    return &row->changeIds->front();
}

// Takes the first match in contact order, not the nearest. Foods this one already carries are
// skipped, since stacking onto one of them would make a food its own ancestor.
FoodItem* FoodItem::StackTarget() const {
    for (const ColliderData& contact : itemColls) {
        BaseItem* other = contact.item.get();
        if (!other || ContainsChild(other) || other->ScriptType() != ItemScriptTypeConst::FOOD) continue;
        auto* food = dynamic_cast<FoodItem*>(other);
        if (food && food->IsStackFood() && food->CanStackUp()) return food;
    }
    return nullptr;
}

// Returns true only after the stacking has been carried out; each early false comes before any
// change, so both foods are still as they were.
bool FoodItem::ScriptCheckCollsEnd() {
    if (!IsStackFood()) return false;
    FoodItem* below = StackTarget();
    if (!below) return false;

    // A failed change keeps the old item whole: it goes on from there.
    BaseItem* top = this;
    if (const std::string* next = NextForm()) {
        if (BaseItem* changed = Change(this, *next)) top = changed;
    }

    BaseItem* bottom = below;
    if (const std::string* next = below->NextForm()) {
        // Holder, hand, depth and position are read before the change, because the old item is not
        // to be used once ChangeItem has given back a new one.
        BaseItem* holder = below->parentItem.get();
        const bool inHand =
            holder && holder->ScriptType() == ItemScriptTypeConst::CHARACTER &&
            (below->attachType == AttachType::LeftHandTake || below->attachType == AttachType::RightHandTake);
        const AttachType heldAs = below->attachType;
        const DepthType heldDepth = below->depthSystem ? below->depthSystem->depthType : DepthType::Front;
        const host::Vec3 at = below->GetPosition();
        if (BaseItem* changed = Change(below, *next)) {
            bottom = changed;
            // A food held in a hand is replaced in the same hand at the same depth; otherwise the
            // new form is dropped at the old one's position.
            if (inHand) {
                holder->AttachItem(changed, heldDepth, heldAs, true);
            } else {
                changed->DropDown(at, true);
            }
        }
    }

    bottom->AttachItem(top, DepthType::Front, AttachType::StackUp, true);
    if (bottom->depthSystem) bottom->depthSystem->SortBaseNode();
    const host::Vec3 topAt = top->GetPosition();
    Pop({topAt.x, topAt.y + LANDING_POP_Y, bottom->GetPosition().z + LANDING_POP_Z});
    return true;
}

bool FoodItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    // An item that still has a parent must be detached first. Refusing the food itself and an item
    // that contains it keeps the parent chain free of rings, which InGroundOrHand would climb
    // without end.
    if (!item || item->parentItem || item == this || item->ContainsChild(this)) return false;
    if (attachType == AttachType::StackUp) {
        // The parent is set first because the local position counts from it: zero then means
        // exactly on the stack point.
        item->SetParent(GetStackPoint());
        if (updatePosition) item->SetLocalPosition(0.0f, 0.0f);
    }
    return BaseItem::AttachItem(item, depthType, attachType, updatePosition);
}

void FoodItem::DoubleTouch(TouchEventData& touchEventData) {
    BaseItem::DoubleTouch(touchEventData);
    const std::string* next = NextForm();
    if (!next) return;
    // The position is read before the change, since this item is not used after a successful one.
    const host::Vec3 at = GetPosition();
    BaseItem* changed = Change(this, *next);
    if (!changed) return;
    changed->DropDown(at, true);
    if (changed->depthSystem) changed->depthSystem->SortBaseNode();
    Pop(changed->GetPosition() + TAP_POP_OFFSET);
}

void FoodItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    const ItemData* row = itemData();
    // The fall is judged after the base call, from moveAnimType and moveEndPoint as they stand by
    // then. Only a row whose scriptParams is exactly "1" lets a food break.
    if (!row || row->scriptParams != "1" || moveAnimType != MoveAnimType::FreeFall || !NextForm()) return;
    // Let go at y 3.0 above a landing point at 1.5, the food falls 1.5 and will change; let go at
    // 2.5 it falls 1.0 and stays whole.
    if (GetPosition().y - moveEndPoint.y <= BREAK_FALL_HEIGHT) return;
    isChangeWhenFall = true;
    needRebound = false;
}

void FoodItem::FreeFallComplete() {
    BaseItem::FreeFallComplete();
    if (!isChangeWhenFall) return;
    // Cleared before the change is tried, so if it fails a later short fall does not change the
    // food.
    isChangeWhenFall = false;
    const ItemData* row = itemData();
    // The row is read directly here: that the food has no children was checked through NextForm on
    // release and is not checked again.
    if (!row || !row->changeIds || row->changeIds->empty()) return;
    BaseItem* changed = Change(this, row->changeIds->front());
    if (!changed) return;
    changed->DropDown(changed->GetPosition(), true);
    const host::Vec3 at = changed->GetPosition();
    Pop({at.x, at.y + LANDING_POP_Y, at.z + LANDING_POP_Z});
}

void FoodItem::StartBurn() {
    BaseItem::StartBurn();
    // Restarts the count towards the next browning step; browning already done stays.
    burnTime = 0.0f;
    Burnable::ForEachChild(*this, [](BaseItem& child) { child.StartBurn(); });
}

void FoodItem::Burn(float time) {
    BaseItem::Burn(time);
    burnTime += time;
    if (burnTime > BURN_STEP_TIME) {
        // The count goes back to zero and the excess is dropped, so one call makes at most one
        // step: a call with 2.0 seconds browns once, not three times.
        burnTime = 0.0f;
        // From white, ten steps bring green to 195 and blue to 165. The eleventh gives green 189,
        // under the limit, so the colour becomes 255, 190, 160. Green then equals the limit and
        // this test fails from there on, which ends the browning.
        if (bodyColor.g > LAST_BURN_GREEN) {
            bodyColor.g = static_cast<std::uint8_t>(bodyColor.g - BURN_GREEN_STEP);
            bodyColor.b = static_cast<std::uint8_t>(bodyColor.b - BURN_BLUE_STEP);
            if (bodyColor.g <= LAST_BURN_GREEN) bodyColor = TOASTED;
            SetColor(bodyColor);
        }
    }
    Burnable::ForEachChild(*this, [time](BaseItem& child) { child.Burn(time); });
}

void FoodItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // White is the tint a food starts with, so it writes no colour entries. Alpha is left out of
    // the save, matching Init, which sets it itself.
    if (bodyColor.r == 255 && bodyColor.g == 255 && bodyColor.b == 255) return;
    obj.Set(AttributeName::BODY_COLOR_R, JsonValue(static_cast<int>(bodyColor.r)));
    obj.Set(AttributeName::BODY_COLOR_G, JsonValue(static_cast<int>(bodyColor.g)));
    obj.Set(AttributeName::BODY_COLOR_B, JsonValue(static_cast<int>(bodyColor.b)));
}
