// The base item's archive: writing its record from its live state, the list texts, the state reset after a
// place is built, and the rule that keeps items which may not leave their place from leaving with a
// character. A save never changes the live item tree: an item held until the place changes is written as
// standing in the place, naming its holder, while it stays in the hand in the running game.
#include <cmath>
#include <numbers>

#include "core/constants/AttributeName.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/model/ArchiveLists.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/IItemScene.hpp"

using A = AttributeName;

namespace {

bool IsCharacter(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}

// Characters and the classes built on them (the baby).
bool IsCharacterKind(const BaseItem* item) {
    return IsCharacter(item) || (item && item->ScriptType() == ItemScriptTypeConst::BABY);
}

// A character holds the item, and the item may not leave its place: when the place is archived it is
// saved standing in the place and given back to the character on the next visit.
bool HeldUntilPlaceChange(const BaseItem& item) {
    const ItemData* row = item.itemData();
    return row && row->dontPutOtherScene && IsCharacter(item.parentItem.get());
}

bool IsVehicleMap(int mapId) {
    return mapId == GameConst::MAP_ELEVATOR || mapId == GameConst::MAP_ESTATE_CAR ||
           mapId == GameConst::MAP_CABLE_CAR;
}

// A rider of a vehicle is saved where it stands in it; one that boarded by a drop has no other record of
// its place there.
bool CarriesLocally(const BaseItem* parent) {
    const int type = parent ? parent->ScriptType() : -1;
    return type == ItemScriptTypeConst::ELEVATOR || type == ItemScriptTypeConst::ESTATE_CAR ||
           type == ItemScriptTypeConst::CABLE_CAR;
}

bool KeepsLocalPlace(BaseItem::AttachType type) {
    return type == BaseItem::AttachType::Place || type == BaseItem::AttachType::Sit ||
           type == BaseItem::AttachType::LieLeftPlace;
}

// The holder already has something in that place (a hand holds one thing).
bool PlaceTaken(const BaseItem& holder, int attachType) {
    for (const host::Handle<BaseItem>& child : holder.childItems) {
        if (child && static_cast<int>(child->attachType) == attachType) return true;
    }
    return false;
}

// Where the item's move ends, in the world and under its parent. A save during a fall or a glide (a finger
// let go as the app loses focus) keeps the item where it comes to rest, not in mid-air where it hangs.
struct Resting {
    host::Vec3 world;
    host::Vec3 local;
};
Resting RestingPlace(const BaseItem& item) {
    const host::Object& object = item.object();
    Resting rest{object.position(), object.localPosition()};
    const host::Object* parent = object.parent();
    const host::Vec2 end = item.moveEndPoint;
    switch (item.moveAnimType) {
        case BaseItem::MoveAnimType::FreeFall:
        case BaseItem::MoveAnimType::Bounce:
            rest.world = {end.x, end.y, rest.world.z};
            rest.local = parent ? parent->inverseTransformPoint(rest.world) : rest.world;
            break;
        case BaseItem::MoveAnimType::MoveToLocalPoint:
            rest.local = {end.x, end.y, rest.local.z};
            rest.world = parent ? parent->transformPoint(rest.local) : rest.local;
            break;
        default:
            break;
    }
    return rest;
}

// Puts the keys into the object; every key is written once, so into an empty object without a search.
struct Writer {
    JsonValue& obj;
    bool fresh;

    void Put(const char* key, JsonValue value) {
        if (fresh)
            obj.Append(key, std::move(value));
        else
            obj.Set(key, std::move(value));
    }
    void Fixed(const char* key, float value, int decimals) {
        Put(key, JsonValue(NumberFormat::FormatFixed(value, decimals)));
    }
};

}  // namespace

void BaseItem::PackData(JsonValue& obj) {
    PackBasicData(obj);
}

void BaseItem::PackBasicData(JsonValue& obj) {
    const ItemArchiveData* record = archiveData.get();
    if (!record || !record->itemData) return;
    Writer out{obj, obj.Size() == 0};
    const auto [world, local] = RestingPlace(*this);
    // Without a loaded place the item is live, so it is where it is shown.
    const int loaded = ItemScene().GetMapId();
    const bool inLoadedPlace = loaded == 0 || record->mapId == loaded;

    // Indices are written exactly: through a float they would be exact only to 16777216.
    out.Put(A::INDEX, JsonValue(record->index));
    out.Put(A::MAP_ID, JsonValue(record->mapId));
    out.Put(A::ID, JsonValue(record->itemData->id));
    if (KeepsLocalPlace(attachType)) {
        out.Put(A::RESET_PLACE, JsonValue(1));
        out.Fixed(A::PLACE_X, local.x, 5);
        out.Fixed(A::PLACE_Y, local.y, 5);
    }
    out.Put(A::LAYER, JsonValue(record->layer));
    out.Put(A::DIR_X, JsonValue(record->dirX));
    out.Fixed(A::X, inLoadedPlace ? world.x : record->x, 5);
    if (floatValue == 0.0f && floatY == 0.0f && floatRange == 0.0f && waterHeight == 0.0f) {
        out.Fixed(A::Y, inLoadedPlace ? world.y : record->y, 5);
    } else {
        // A floating item is saved at the water height; its bobbing phase is kept within one turn.
        const float phase = std::fmod(floatValue, std::numbers::pi_v<float>);
        if (phase != 0.0f) out.Fixed(A::FLOAT_VALUE, phase, 2);
        if (floatY != 0.0f) out.Fixed(A::FLOAT_Y, floatY, 2);
        if (floatRange != 0.0f) out.Fixed(A::FLOAT_RANGE, floatRange, 2);
        if (waterHeight != 0.0f) out.Fixed(A::WATER_HEIGHT, waterHeight, 5);
        out.Fixed(A::Y, waterHeight, 5);
    }
    if (record->createParentIndex != 0) out.Put(A::CREATE_PARENT_INDEX, JsonValue(record->createParentIndex));
    if (!record->createIndexs.empty())
        out.Put(A::CREATE_INDEXS, JsonValue(PackUIntList(record->createIndexs)));
    if (forceStand) out.Put(A::FORCE_STAND, JsonValue(true));
    if (saveChildNodesData && depthSystem) {
        const std::pair<const char*, const std::vector<DepthSystem*>*> lists[] = {
            {A::FRONT_NODES, &depthSystem->frontNodes},
            {A::AHEAD_NODES, &depthSystem->aheadNodes},
            {A::BEHIND_NODES, &depthSystem->behindNodes},
            {A::BACK_NODES, &depthSystem->backNodes}};
        for (const auto& [key, list] : lists) {
            std::string text = PackNodeData(*list);
            if (!text.empty()) out.Put(key, JsonValue(std::move(text)));
        }
    }
    if (IsVehicleMap(record->mapId)) {
        if (CarriesLocally(parentItem.get())) {
            out.Fixed(A::LOCAL_X, local.x, 5);
            out.Fixed(A::LOCAL_Y, local.y, 5);
        } else {
            out.Put(A::LOCAL_X, JsonValue(record->localX));
            out.Put(A::LOCAL_Y, JsonValue(record->localY));
        }
    }
    if (putParentItemIndex != 0) {
        out.Put(A::PUT_PARENT_ITEM_INDEX, JsonValue(putParentItemIndex));
        out.Put(A::PUT_PARENT_ITEM_ATTACH_TYPE, JsonValue(putParentItemAttachType));
        out.Put(A::PUT_PARENT_ITEM_DEPTH_TYPE, JsonValue(putParentItemDepthType));
        // Written once: a later save names the holder again only while the item is still held.
        putParentItemIndex = 0;
        putParentItemAttachType = 0;
        putParentItemDepthType = 0;
    }
}

std::string BaseItem::PackNodeData(const std::vector<DepthSystem*>& list) {
    std::vector<ChildNodeData> nodes;
    nodes.reserve(list.size());
    for (const DepthSystem* node : list) {
        const BaseItem* child = node ? node->item.get() : nullptr;
        // An item held until the place changes is saved in the place, not under its holder.
        if (!child || HeldUntilPlaceChange(*child)) continue;
        nodes.push_back({child->Index(), static_cast<std::int32_t>(child->attachType)});
    }
    return ArchiveLists::PackNodeData(nodes);
}

std::string BaseItem::PackUIntList(const std::vector<std::uint32_t>& list) {
    return ArchiveLists::PackUIntList(list);
}

std::string BaseItem::PackIntList(const std::vector<int>& list) {
    return ArchiveLists::PackIntList(list);
}

std::string BaseItem::PackStringList(const std::vector<std::string>& list) {
    return ArchiveLists::PackStringList(list);
}

void BaseItem::ResetState() {
    if (archiveData && archiveData->putParentItemIndex != 0) {
        ItemArchiveData& record = *archiveData;
        BaseItem* holder = ItemScene().GetItem(record.putParentItemIndex);
        // Not into the storage box, and never into a hand that has taken something else meanwhile.
        if (holder && holder != this && holder->archiveData &&
            holder->archiveData->layer != GameConst::LAYER_STORAGE_BOX &&
            !PlaceTaken(*holder, record.putParentItemAttachType)) {
            holder->AttachItem(this, static_cast<DepthType>(record.putParentItemDepthType),
                               static_cast<AttachType>(record.putParentItemAttachType), true);
        }
        record.putParentItemIndex = 0;
        record.putParentItemAttachType = 0;
        record.putParentItemDepthType = 0;
    }
    ResetAngle();
    if (archiveData && archiveData->resetPlace) {
        SetLocalPosition(archiveData->placeX, archiveData->placeY);
        if (inWater) {
            UpdateWaterLine();
        } else {
            ResetArchiveDataPosition();
        }
    }
}

void BaseItem::ResetArchiveDataPosition() {
    const host::Vec3 pos = GetPosition();
    SetArchiveDataPosition(pos.x, pos.y);
}

void BaseItem::ResetAllArchiveDataPosition() {
    ResetArchiveDataPosition();
    for (BaseItem* child : GetAllChilds()) child->ResetArchiveDataPosition();
}

void BaseItem::CheckCanPutOtherScene() {
    // Decided afresh at every save: an item given to someone else, or put down, since the last save
    // names no old holder.
    BaseItem* holder = HeldUntilPlaceChange(*this) ? parentItem.get() : nullptr;
    putParentItemIndex = holder ? holder->Index() : 0;
    putParentItemAttachType = holder ? static_cast<int>(attachType) : 0;
    putParentItemDepthType = holder && depthSystem ? static_cast<int>(depthSystem->depthType) : 0;
    // The records say what setting it down would: on the scene layer of the loaded place, so it is not
    // archived with a vehicle its holder rides.
    if (holder && archiveData) {
        const int loaded = ItemScene().GetMapId();
        SetLayer(0, loaded != 0 ? loaded : archiveData->mapId);
    }
}

void BaseItem::CheckDontPutOtherSceneItem() {
    // Releasing changes the list: walk a copy, the last child first.
    const std::vector<host::Handle<BaseItem>> children = childItems;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        BaseItem* child = it->get();
        if (!child) continue;
        const ItemData* row = child->itemData();
        if (row && row->dontPutOtherScene && IsCharacterKind(this)) {
            ReleaseAttachItem(child);
        } else {
            child->CheckDontPutOtherSceneItem();
        }
    }
}

bool BaseItem::ParentIsCharacter() const {
    for (const BaseItem* at = this; at; at = at->parentItem.get()) {
        // Saved in the place, with everything it carries.
        if (HeldUntilPlaceChange(*at)) return false;
        if (IsCharacter(at->parentItem.get())) return true;
    }
    return false;
}
