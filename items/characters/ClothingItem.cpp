/*
 * Runs a garment as an item in the scene, shown either folded as an icon or unfolded as a body
 * display drawn from its tops or trousers row. A touch unfolds it, and on release CheckState picks
 * the look again from how and to what it is attached. The display is built once, on the first
 * unfolding. On a drop the garment first tries to dress a character it touches, and only then
 * behaves like any other item. Child items on it block the unfolding by touch, the dressing and
 * the hanger.
 */
#include "items/characters/ClothingItem.hpp"

#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.hpp"
#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/characters/GarmentRules.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;

// The collider of each look: offset and size, for a top and for trousers.
struct CollShape {
    // Both are handed to the box collider whenever the state changes, so the touch area follows
    // the look.
    host::Vec2 offset;
    host::Vec2 size;
};
constexpr CollShape UNFOLD_TOPS{{0.0f, 0.38f}, {0.5f, 0.6f}};
constexpr CollShape UNFOLD_PANTS{{0.0f, 0.24f}, {0.5f, 0.6f}};
// Folded shapes are wider and lower than unfolded ones: 0.57 by 0.426 for a top, against 0.5 by
// 0.6.
constexpr CollShape FOLD_TOPS{{0.0f, 0.21f}, {0.57f, 0.426f}};
constexpr CollShape FOLD_PANTS{{0.0f, 0.19f}, {0.58f, 0.38f}};

// The display's parts in depth order (z).
constexpr float UPPER_Z_TOPS = 2e-5f;
// The lower segment hangs under the upper one, so its local z adds to that of its parent: for a
// sleeve 2e-5 and -1e-5 come to 1e-5 from the limb's origin.
constexpr float LOWER_Z_TOPS = -1e-5f;
constexpr float ICON_Z = -1e-5f;
constexpr float TOPS_BACK_Z = 1e-5f;
constexpr float UPPER_Z_PANTS = 1e-5f;
constexpr float LOWER_Z_PANTS = 1e-5f;
constexpr float PANTS_BACK_Z = 3e-5f;

// "a,b,c,d,e": the five fields of a garment's parameters; fields 3 and 5 ("1" or not) show the left and
// right lower segment.
constexpr std::size_t PARAM_FIELDS = 5;
// Counted from zero, so fields 3 and 5 are at 2 and 4. With "0,0,1,0,0" the left lower segment is
// drawn and the right one is not.
constexpr std::size_t LEFT_LOWER_FIELD = 2;
constexpr std::size_t RIGHT_LOWER_FIELD = 4;

// Keeps empty fields, so "1,,0" gives three and an empty text gives one empty field. InitBody
// relies on that count to tell a malformed parameter.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // On the last field comma is npos; the length is then far larger than what is left, and
        // substr cuts it off at the end of the text.
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

host::Transform* Find(const host::Handle<host::Transform>& root, std::string_view path) {
    return root ? root->find(path) : nullptr;
}

// Null if the root, the path or the renderer is absent; ChangeSprite accepts that and skips the
// part.
host::SpriteRenderer* Renderer(const host::Handle<host::Transform>& root, std::string_view path) {
    host::Transform* trans = Find(root, path);
    return trans ? trans->getComponent<host::SpriteRenderer>() : nullptr;
}

void SetLocalZ(host::Transform* trans, float z) {
    if (trans) trans->setLocalZ(z);
}

// The upper segment of both limbs (under "LeftHand" and "RightHand", or the legs) to the limb's origin at
// upperZ, the lower segment under it to lowerZ.
void PlaceLimbs(const host::Handle<host::Transform>& display, const char* left, const char* right,
                const char* upper, const char* lower, float upperZ, float lowerZ) {
    for (const char* limb : {left, right}) {
        host::Transform* side = Find(display, limb);
        host::Transform* upperPart = side ? side->find(upper) : nullptr;
        // A limb that the display lacks is passed over without stopping the other one.
        if (!upperPart) continue;
        upperPart->setLocalPosition({0.0f, 0.0f, upperZ});
        SetLocalZ(upperPart->find(lower), lowerZ);
    }
}

}  // namespace

// Also false when there is no row, so a false result alone does not prove that the garment is
// trousers; InitBody checks the type for that reason.
bool ClothingItem::IsTops() const {
    const ItemData* row = itemData();
    return row && row->type == ItemTypeConst::TOPS;
}

bool ClothingItem::HasChildItems() const {
    return GarmentRules::HasChildItems(*this);
}

void ClothingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    body = Find(model, "Body");
    icon = Find(model, "Icon");
    if (archiveData) topsIconId = archiveData->topsIconId;
    spriteAssets = object().getComponent<SpriteAssets>();
    // The folded sprites are looked for on the item's object first and on its model second.
    if (!spriteAssets && model) spriteAssets = model->getComponent<SpriteAssets>();
    const ItemData* row = itemData();
    // Folded sprites are named by the garment's own id, so a top with topsId 12 uses the sprite
    // "12".
    if (row) SetFoldSprite(IsTops() ? row->topsId : row->pantsId);
}

void ClothingItem::SetFoldSprite(int id) {
    GarmentRules::SetIcon(icon.get(), spriteAssets ? spriteAssets->GetSprite(std::to_string(id)) : nullptr);
}

// The one place that switches between the looks, keeping icon, display, collider and platform in
// step. Setting the current state again does nothing.
void ClothingItem::SetState(State val) {
    if (val == state) return;
    state = val;
    const bool tops = IsTops();
    const bool unfold = val == State::Unfold;
    if (icon) icon->setActive(!unfold);
    // Built before the display is switched on, so that it appears with its sprites in place.
    if (unfold) InitBody();
    if (body) body->setActive(unfold);
    const CollShape& shape = unfold ? (tops ? UNFOLD_TOPS : UNFOLD_PANTS) : (tops ? FOLD_TOPS : FOLD_PANTS);
    if (host::BoxCollider* box = coll.get()) {
        box->setOffset(shape.offset);
        box->setSize(shape.size);
    }
    // Only a folded garment serves as a platform, which agrees with CanPlaceItem turning items
    // away while it is unfolded.
    SetPlatformColliderEnable(!unfold);
}

// Settles the look after a release, a reset or a dressing. A packed or worn garment is hidden and
// keeps its state; otherwise the parent decides whether it hangs unfolded or lies folded. It reads
// attachType and parentItem, so it has to run after they are up to date.
void ClothingItem::CheckState() {
    if (attachType == AttachType::Pack || attachType == AttachType::Wear) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    SetState(GarmentRules::HangsUnfolded(parentItem.get()) ? State::Unfold : State::Fold);
}

void ClothingItem::InitBody() {
    if (isInitBody) return;
    // Set before the row is read, so the work is tried once, whatever comes of it.
    isInitBody = true;
    const ItemData* row = itemData();
    if (!row) return;
    std::vector<std::string> fields;
    if (!row->scriptParams.empty()) {
        fields = Split(row->scriptParams);
        // A wrong number of fields is logged and then treated like no parameters at all, which
        // draws both lower segments.
        if (fields.size() != PARAM_FIELDS) {
            Trace::LogError(row->id + " 衣服配置错误！");
            fields.clear();
        }
    }
    // Left and right are decided apart, so a garment can have one long and one short side.
    // Anything but exactly "1" leaves that segment out.
    const bool leftLower = fields.empty() || fields[LEFT_LOWER_FIELD] == "1";
    const bool rightLower = fields.empty() || fields[RIGHT_LOWER_FIELD] == "1";
    const auto draw = [this](std::string_view path, const std::string& name, float x, float y) {
        ChangeSprite(Renderer(body, path), name, x, y);
    };
    if (row->type == ItemTypeConst::TOPS) {
        // The depths are set before the tops row is looked up, so they hold even if the row is
        // absent and no sprite is drawn.
        PlaceLimbs(body, "LeftHand", "RightHand", "UpperArm", "LowerArm", UPPER_Z_TOPS, LOWER_Z_TOPS);
        SetLocalZ(Find(body, "Tops/Icon"), ICON_Z);
        SetLocalZ(Find(body, "Tops/Back"), TOPS_BACK_Z);
        const TopsData* tops = SceneModel::Instance().GetTopsData(row->topsId);
        if (!tops) return;
        draw("Tops/Sprite", tops->topsSprite, tops->topsX, tops->topsY);
        draw("Tops/Back/Sprite", tops->topsBackSprite, tops->topsBackX, tops->topsBackY);
        draw("LeftHand/UpperArm/Clothing/Sprite", tops->leftUpperSprite, tops->leftUpperX, tops->leftUpperY);
        // When skipped, the renderer is left as it was; nothing clears it.
        if (leftLower) {
            draw("LeftHand/UpperArm/LowerArm/Clothing/Sprite", tops->leftLowerSprite, tops->leftLowerX,
                 tops->leftLowerY);
        }
        draw("RightHand/UpperArm/Clothing/Sprite", tops->rightUpperSprite, tops->rightUpperX,
             tops->rightUpperY);
        if (rightLower) {
            draw("RightHand/UpperArm/LowerArm/Clothing/Sprite", tops->rightLowerSprite, tops->rightLowerX,
                 tops->rightLowerY);
        }
    } else if (row->type == ItemTypeConst::PANTS) {
        // Same steps as for tops with the leg paths and depths; trousers have no icon to place.
        PlaceLimbs(body, "LeftLeg", "RightLeg", "UpperLeg", "LowerLeg", UPPER_Z_PANTS, LOWER_Z_PANTS);
        SetLocalZ(Find(body, "Pants/Back"), PANTS_BACK_Z);
        const PantsData* pants = SceneModel::Instance().GetPantsData(row->pantsId);
        if (!pants) return;
        draw("Pants/Sprite", pants->pantsSprite, pants->pantsX, pants->pantsY);
        draw("Pants/Back/Sprite", pants->pantsBackSprite, pants->pantsBackX, pants->pantsBackY);
        draw("LeftLeg/UpperLeg/Clothing/Sprite", pants->leftUpperSprite, pants->leftUpperX,
             pants->leftUpperY);
        if (leftLower) {
            draw("LeftLeg/UpperLeg/LowerLeg/Clothing/Sprite", pants->leftLowerSprite, pants->leftLowerX,
                 pants->leftLowerY);
        }
        draw("RightLeg/UpperLeg/Clothing/Sprite", pants->rightUpperSprite, pants->rightUpperX,
             pants->rightUpperY);
        if (rightLower) {
            draw("RightLeg/UpperLeg/LowerLeg/Clothing/Sprite", pants->rightLowerSprite, pants->rightLowerX,
                 pants->rightLowerY);
        }
    }
}

// An empty name clears the sprite and leaves the position alone. Otherwise only x and y come from
// the row, and the object keeps its own z, so the depth order holds.
void ClothingItem::ChangeSprite(host::SpriteRenderer* spriteRender, const std::string& name, float x,
                                float y) {
    if (!spriteRender) return;
    if (name.empty()) {
        spriteRender->setSprite(nullptr);
        return;
    }
    spriteRender->setSprite(AssetBundleManager::Instance().GetClothingSprite(name));
    host::Object& object = spriteRender->object();
    object.setLocalPosition({x, y, object.localPosition().z});
}

// Stores the print in the field and the archive before drawing it. An id below 1 clears the print,
// and without a display only the stored ids change.
void ClothingItem::SetIcon(int id) {
    if (id == topsIconId) return;
    topsIconId = id;
    if (archiveData) archiveData->topsIconId = id;
    if (host::SpriteRenderer* print = Renderer(body, "Tops/Icon/Sprite")) {
        print->setSprite(id < 1 ? nullptr : AssetBundleManager::Instance().GetTopsIcon(id));
    }
}

void ClothingItem::ContactEnter(const host::Contact& collision) {
    // An unfolded garment is carried flat: hands do not take it.
    if (isDrag && state == State::Unfold && GarmentRules::IsHandZone(collision)) return;
    BaseItem::ContactEnter(collision);
}

void ClothingItem::TouchDown(TouchEventData& touchEventData) {
    // A garment with items on it keeps its current look while it is carried.
    if (!HasChildItems()) SetState(State::Unfold);
    BaseItem::TouchDown(touchEventData);
}

void ClothingItem::TouchUp(TouchEventData& touchEventData) {
    // The base goes first because the release can change what the garment is attached to, which
    // CheckState then reads.
    BaseItem::TouchUp(touchEventData);
    CheckState();
}

void ClothingItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

// Returns true once a character has taken the garment, and then CheckColls must not place it
// anywhere else. Only items of the character script type are dressed; a refusal moves on to the
// next contact.
bool ClothingItem::DressCharacter() {
    const ItemData* row = itemData();
    if (!row) return false;
    const bool tops = IsTops();
    // Entries are read by index, afresh: dressing re-parents the garment and may change the contacts.
    for (std::size_t i = 0; i < itemCompColls.size(); ++i) {
        // Copied, so the entry stays usable even if the list changes while the character is being
        // dressed.
        const ColliderData entry = itemCompColls[i];
        const ItemComponentTrigger* trigger = entry.trigger.get();
        BaseItem* owner = entry.item.get();
        if (!trigger || !owner || owner->ScriptType() != ItemScriptTypeConst::CHARACTER) continue;
        auto* character = dynamic_cast<CharacterItem*>(owner);
        if (!character) continue;
        if (tops && trigger->type == Zone::Body) {
            // A top is handed over as the item itself and lives on; CheckState then hides it if it
            // is now attached as worn.
            if (!character->ChangeTops(this)) continue;
            CheckState();
            return true;
        }
        if (!tops && (trigger->type == Zone::LeftLeg || trigger->type == Zone::RightLeg)) {
            // Trousers are handed over by id only, so the item is no longer needed and its removal
            // is fired right after. Touching either leg is enough.
            if (!character->ChangePants(row->pantsId)) continue;
            GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, Index()));
            return true;
        }
    }
    return false;
}

void ClothingItem::CheckColls() {
    // The child check comes first, so a garment with items on it is never put on a character and
    // goes to the base item's handling.
    if (!HasChildItems() && DressCharacter()) return;
    BaseItem::CheckColls();
}

bool ClothingItem::CanPlaceItem(BaseItem* item) {
    // Nothing can be put on an unfolded garment, and a folded one takes no more once it has a
    // child item.
    if (state == State::Unfold || HasChildItems()) return false;
    return BaseItem::CanPlaceItem(item);
}

bool ClothingItem::CanPlaceOnItem(BaseItem* item) {
    // A garment with items on it cannot go on a hanger; other places are left to the base item's
    // rules.
    if (HasChildItems() && GarmentRules::IsHanger(item)) return false;
    return BaseItem::CanPlaceOnItem(item);
}

bool ClothingItem::CanAttatchItem() {
    return !HasChildItems() && BaseItem::CanAttatchItem();
}

void ClothingItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Written from the field, which SetIcon keeps up to date even when there is no archive data.
    obj.Set(AttributeName::TOPS_ICON_ID, JsonValue(topsIconId));
}
