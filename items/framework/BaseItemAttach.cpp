// The base item's attachment: the generic part of AttachItem and ReleaseAttachItem, the seat and bed
// predicates, the resting angle and the links to the items it created.
#include <algorithm>

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ICharacterPoses.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

// Local y of a seated character on a sit point.
constexpr float SIT_POINT_CHARACTER_Y = -0.852f;

bool SitsOnPoint(const ItemData* row) {
    return row && (row->sitType == static_cast<std::uint8_t>(ItemData::SIT_TYPE::Point) ||
                   row->sitType == static_cast<std::uint8_t>(ItemData::SIT_TYPE::PointLocal));
}

void SetLocalXY(BaseItem& item, float x, float y) {
    item.object().setLocalPosition({x, y, item.object().localPosition().z});
}

bool IsCharacter(const BaseItem& item) {
    return item.ScriptType() == ItemScriptTypeConst::CHARACTER;
}

// Asks the character to take the pose of a seat or bed; without a character class nothing refuses.
bool TakePose(BaseItem& character, BaseItem::AttachType pose) {
    return ICharacterPoses::Of(character.object().world()).TakePose(character, pose);
}

void ShowSleepFace(BaseItem& item) {
    ICharacterPoses::Of(item.object().world()).ShowSleepFace(item);
}

}  // namespace

bool BaseItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    // An ancestor may not hang below its own descendant: the trees would become cycles.
    if (!item || item == this || item->parentItem || item->ContainsChild(this)) return false;

    switch (type) {
        case AttachType::Place:
            item->SetParent(GetPlatformPoint());
            break;
        case AttachType::LieLeftPlace:
            if (item->ScriptType() == ItemScriptTypeConst::BABY) ShowSleepFace(*item);
            item->SetParent(GetPlatformPoint());
            break;
        case AttachType::PlacePoint:
            item->SetParent(GetPlacePoint());
            if (updatePosition) {
                const ItemData* row = itemData();
                const bool hanger = row && row->type == ItemTypeConst::HANGER;
                SetLocalXY(*item, 0.0f, hanger ? COAT_HANGER_Y : 0.0f);
            }
            break;
        case AttachType::Sit: {
            const bool character = IsCharacter(*item);
            if (character && !TakePose(*item, type)) return false;
            const bool onPoint = SitsOnPoint(itemData());
            item->SetParent(onPoint ? GetSitPoint() : (model ? model.get() : &object()));
            if (updatePosition && onPoint) SetLocalXY(*item, 0.0f, character ? SIT_POINT_CHARACTER_Y : 0.0f);
            break;
        }
        case AttachType::LieLeft:
        case AttachType::LieRight:
        case AttachType::LieCenter:
            if (!IsCharacter(*item) || !TakePose(*item, type)) return false;
            ShowSleepFace(*item);
            item->SetParent(GetLiePoint());
            if (updatePosition) SetLocalXY(*item, 0.0f, 0.0f);
            break;
        case AttachType::Pack:
            item->SetParent(model ? model.get() : &object());
            break;
        default:
            // The receiving zone has already re-parented the item.
            break;
    }

    item->parentItem = this;
    if (std::find(childItems.begin(), childItems.end(), host::Handle<BaseItem>(item)) == childItems.end()) {
        childItems.emplace_back(item);
    }
    // A child of a floating item floats with it.
    if (inWater) item->InWater(true, waterHeight, true);
    item->attachType = type;
    if (depthSystem && item->depthSystem) {
        const bool heldInHand = type == AttachType::LeftHandTake || type == AttachType::RightHandTake;
        depthSystem->AddChildNode(item->depthSystem.get(), depthType, heldInHand);
    }
    if (archiveData) SetChildItemLayer(item, archiveData->layer, archiveData->mapId);
    item->OnAttachItemComplete(updatePosition);
    // A character put into the storage box may not carry off items that belong to this place.
    if (archiveData && archiveData->layer == GameConst::LAYER_STORAGE_BOX) CheckDontPutOtherSceneItem();
    return true;
}

void BaseItem::ReleaseAttachItem(BaseItem* item) {
    if (!item) return;
    ItemScene().AttachItemToLayer(item, 0);
    item->parentItem.reset();
    std::erase(childItems, host::Handle<BaseItem>(item));
    item->attachType = AttachType::None;
    item->OnReleaseAttachItem(this);
}

void BaseItem::ReleaseAllAttachItems() {
    // Releasing changes the list (and an override may change it further): walk a copy.
    const std::vector<host::Handle<BaseItem>> children = childItems;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (BaseItem* live = child->get()) ReleaseAttachItem(live);
    }
    std::erase_if(childItems, [](const host::Handle<BaseItem>& child) { return !child; });
}

void BaseItem::OnAttachItemComplete(bool updatePosition) {}
void BaseItem::OnReleaseAttachItem(BaseItem* oldParent) {}

bool BaseItem::CanSit() {
    const ItemData* row = itemData();
    if (!row || !row->canSit) return false;
    if (row->sitType == static_cast<std::uint8_t>(ItemData::SIT_TYPE::Platform)) return true;
    return std::none_of(childItems.begin(), childItems.end(), [](const host::Handle<BaseItem>& child) {
        return child && child->attachType == AttachType::Sit;
    });
}

bool BaseItem::CanLie() {
    const ItemData* row = itemData();
    if (!row || row->lieType == 0) return false;
    return std::none_of(childItems.begin(), childItems.end(), [](const host::Handle<BaseItem>& child) {
        if (!child) return false;
        const AttachType t = child->attachType;
        return t == AttachType::LieLeft || t == AttachType::LieRight || t == AttachType::LieCenter;
    });
}

int BaseItem::CalculateAngle() {
    const ItemData* row = itemData();
    if (forceStand || !row) return 0;
    BaseItem* parent = parentItem.get();
    const ItemData* parentRow = parent ? parent->itemData() : nullptr;
    if (!parent || !parentRow) return row->normalAngle;
    if (parentRow->clrChildAngle) return parentRow->childAngle;
    switch (attachType) {
        case AttachType::LeftHandTake:
        case AttachType::RightHandTake:
            return row->holdAngle;
        case AttachType::PutHead:
            return row->putHeadAngle;
        case AttachType::PutFace:
            return row->putFaceAngle;
        case AttachType::PutLeftHand:
        case AttachType::PutRightHand:
            return row->putHandAngle;
        default:
            return static_cast<int>(CalculatePlaceAngle(parent));
    }
}

void BaseItem::AddCreateItem(BaseItem* item) {
    if (!item || !archiveData || !item->archiveData) return;
    // An item has one creator: the previous one forgets it, or it would go on counting (and archiving)
    // an item that has moved on.
    const std::uint32_t previous = item->archiveData->createParentIndex;
    if (previous != 0 && previous != archiveData->index) {
        BaseItem* creator = ItemScene().GetItem(previous);
        if (creator && creator != this) creator->RemoveCreateItem(item);
    }
    std::vector<std::uint32_t>& made = archiveData->createIndexs;
    const std::uint32_t index = item->archiveData->index;
    if (std::find(made.begin(), made.end(), index) == made.end()) made.push_back(index);
    item->archiveData->createParentIndex = archiveData->index;
}

void BaseItem::RemoveCreateItem(BaseItem* item) {
    if (!item || !item->archiveData) return;
    if (archiveData) std::erase(archiveData->createIndexs, item->archiveData->index);
    item->archiveData->createParentIndex = 0;
}

host::Transform* BaseItem::GetSitPoint() {
    return GetMarker("SitPoint", " 未配置SitPoint");
}
host::Transform* BaseItem::GetLiePoint() {
    return GetMarker("LiePoint", " 未配置LiePoint");
}
