// The base item's model and life cycle: construction, Init, the platform areas, the marker points and the
// item tree.
#include "items/framework/BaseItem.hpp"

#include <cmath>
#include <string>

#include "core/base/Trace.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/constants/ZAxisConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

// A mask adds half a node of its own in front of or behind the item's sprites.
constexpr float MASK_THICKNESS = 0.0005f;

}  // namespace

BaseItem::~BaseItem() = default;

int BaseItem::ScriptType() const {
    const ItemData* row = itemData();
    return row ? row->scriptType : -1;
}

std::string BaseItem::ConfigId() const {
    const ItemData* row = itemData();
    return row ? row->id : std::string();
}

IItemScene& BaseItem::ItemScene() const {
    return IItemScene::Of(object().world());
}

void BaseItem::Init(std::shared_ptr<ItemArchiveData> data) {
    // The record goes in first because the steps below read the item's row, for the platforms and
    // for the id in the error text.
    InitData(std::move(data));

    host::Transform* modelTrans = object().findChild("Model");
    model = modelTrans;
    // Cleared up front so that an item without a Model has no masks or collider left from an
    // earlier Init; the thickness below depends on the masks.
    frontMask.reset();
    backMask.reset();
    coll.reset();
    if (modelTrans) {
        coll = modelTrans->getComponent<host::BoxCollider>();
        const host::Vec3 local = modelTrans->localPosition();
        // Current and target offsets both start at the model's own place, so no offset move is
        // pending after Init.
        originalModelOffsetX = curModelOffsetX = targetModelOffsetX = local.x;
        curModelOffsetY = originalModelOffsetY = targetModelOffsetY = local.y;
        modelTrans->setLayer(LayerConst::ITEM);
        frontMask = modelTrans->findChild("Front");
        VelTransform::SetLocalZ(frontMask, -ZAxisConst::ITEM_INSIDE_GAP);
        backMask = modelTrans->findChild("Back");
        VelTransform::SetLocalZ(backMask, ZAxisConst::ITEM_INSIDE_GAP);
        InitPlatform();
    } else {
        Trace::LogError("物件" + ConfigId() + "未配置Model", &object());
    }

    // Each mask found widens the item's share of depth: with both, the thickness is NODE_GAP +
    // 0.001. This has to follow the mask lookup above.
    float thickness = DepthSystem::NODE_GAP;
    if (frontMask) thickness += MASK_THICKNESS;
    if (backMask) thickness += MASK_THICKNESS;
    depthSystem = std::make_unique<DepthSystem>(this, thickness);

    SetCollilderTriggerEnabled(false);

    sprites.clear();
    if (modelTrans) {
        // Hidden looks included: a later shader or alpha change must reach them too.
        std::vector<host::SpriteRenderer*> found;
        modelTrans->getComponentsInChildren(found, true);
        sprites.assign(found.begin(), found.end());
    }
}

// A null record still replaces the old one, and the item then reports index 0.
void BaseItem::InitData(std::shared_ptr<ItemArchiveData> data) {
    archiveData = std::move(data);
    if (!archiveData) return;
    forceStand = archiveData->forceStand;
    // The four water values are taken as a group. A record with waterHeight 0 and floatY 1.5
    // supplies all of them; with both at 0, the item keeps its present values, whatever floatValue
    // and floatRange say.
    if (archiveData->waterHeight != 0.0f || archiveData->floatY != 0.0f) {
        waterHeight = archiveData->waterHeight;
        floatY = archiveData->floatY;
        floatValue = archiveData->floatValue;
        floatRange = archiveData->floatRange;
    }
}

// Needs the model handle and the row, so Init calls it only after setting both. The areas get
// their layers here, and only a row with canPlaceTypes fills platforms.
void BaseItem::InitPlatform() {
    host::Transform* modelTrans = model.get();
    const ItemData* row = itemData();
    if (!modelTrans || !row) return;
    if (row->canPlaceTypes) {
        platforms.clear();
        std::vector<host::Object*> areas;
        modelTrans->childrenWithPrefix("Platform", areas);
        for (host::Object* area : areas) {
            area->setLayer(LayerConst::PLATFORM_CHECK_AREA);
            platforms.emplace_back(area);
            // Point platforms keep their children's layers: only the areas of surface platforms hold
            // surfaces.
            if (row->placeAttachType != 0) continue;
            for (std::size_t i = 0; i < area->childCount(); ++i)
                area->child(i)->setLayer(LayerConst::PLATFORM);
        }
        if (platforms.empty()) Trace::LogError("物件" + row->id + "未配置平台检测区域", &object());
    } else if (row->lieType != 0) {
        // A bed's lying area: found by drops, not a platform.
        if (host::Transform* area = modelTrans->findChild("Platform"))
            area->setLayer(LayerConst::PLATFORM_CHECK_AREA);
    }
}

// Moves the transform only: parentItem, childItems and the depth tree are not touched here.
void BaseItem::SetParent(host::Transform* parent) {
    object().setParent(parent, true);
}

// Searches depth first and skips dead handles. The item itself does not count as its own child.
// The recursion ends only because the item tree has no cycles, so an attachment must not create
// one.
bool BaseItem::ContainsChild(const BaseItem* item) const {
    if (!item) return false;
    for (const host::Handle<BaseItem>& child : childItems) {
        const BaseItem* live = child.get();
        if (!live) continue;
        if (live == item || live->ContainsChild(item)) return true;
    }
    return false;
}

// With children B and C, and D under B, the result is B, D, C. It is a snapshot of raw pointers:
// later changes to childItems do not alter it, and it must not be kept beyond the items' lives.
std::vector<BaseItem*> BaseItem::GetAllChilds() const {
    std::vector<BaseItem*> all;
    ForEachChild([&](BaseItem& child) {
        all.push_back(&child);
        std::vector<BaseItem*> below = child.GetAllChilds();
        all.insert(all.end(), below.begin(), below.end());
    });
    return all;
}

bool BaseItem::ChildsContainCharacter() const {
    // Looks at descendants only, so a character carrying no other character gives false.
    for (const BaseItem* child : GetAllChilds()) {
        if (child->ScriptType() == ItemScriptTypeConst::CHARACTER) return true;
    }
    return false;
}

float BaseItem::GetWeight() const {
    const host::BoxCollider* box = coll.get();
    const ItemData* row = itemData();
    if (!box) return 0.0f;
    const host::Vec2 size = box->size();
    // Weight is the collider's area times the row's scale: a 2 by 1.5 box at scale 0.5 weighs 1.5.
    // Without a row the result is 0, as it is without a collider.
    return std::fabs(size.x) * std::fabs(size.y) * (row ? row->scale : 0.0f);
}

host::Transform* BaseItem::GetMarker(const char* name, const char* warning) {
    host::Transform* modelTrans = model.get();
    host::Transform* marker = modelTrans ? modelTrans->findChild(name) : nullptr;
    if (marker) return marker;
    // The warning text follows the id directly, so it brings its own leading space. The fallback
    // means callers get a transform even when the marker is absent.
    Trace::LogWarning("物件" + ConfigId() + warning, &object());
    return modelTrans ? modelTrans : &object();
}

host::Transform* BaseItem::GetStackPoint() {
    return GetMarker("StackPoint", " 未配置StackPoint");
}

void BaseItem::onDestroy() {
    // No voice stays bound to a dead item.
    RemoveAudioPlayer();
}

bool BaseItem::HasSceneObject() const {
    // Turns false as soon as destruction is under way, although the object itself lasts until the
    // end of the frame.
    return !object().destroying();
}
