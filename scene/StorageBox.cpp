/*
 * Builds the storage box from its template, keeps the list of characters in it and derives the
 * column's layout from that list. Init starts the load, and success and failure both end in one
 * LOAD_COMPLETE fired on the box, so a listener needs no error path. The template's parts are kept
 * as handles and looked up at each use, so a box without objects turns most calls into no-ops. The
 * list and boxHeight have to change together, and UpdateStorageBoxItemPosition then recomputes the
 * slots and scroll ranges from them. IsOpen resets the clocks that LatedUpdate advances while the
 * box is shut.
 */
#include "scene/StorageBox.hpp"

#include <algorithm>
#include <limits>

#include "core/assets/ResourceLoader.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ZAxisConst.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/util/MathUtil.hpp"
#include "host/bundle/template.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/BaseItem.hpp"

namespace {

// The wiggle clock runs four times as fast as the frame; it rests up to 16 and wiggles up to 24.
constexpr float kAnimRate = 4.0f;
// In clock units, not seconds: at rate 4 the rest lasts 16 / 4 = 4 seconds and the wiggle (24 -
// 16) / 4 = 2 seconds.
constexpr float kAnimRestEnd = 16.0f;
constexpr float kAnimCycleEnd = 24.0f;
constexpr float kWiggleDegrees = 5.0f;

}  // namespace

StorageBox::StorageBox() {
    name = "StorageBox";
}

StorageBox::~StorageBox() {
    Clear();
}

void StorageBox::Init() {
    DropLoader();
    loader_ = std::make_shared<ResourceLoader>("prefabs/map/storagebox", "storagebox.prefab", false);
    loader_->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &StorageBox::OnLoadComplete));
    loader_->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &StorageBox::OnLoadError));
    loader_->Load();
}

void StorageBox::OnLoadComplete(const BaseEvent& evt) {
    // The template is taken out before DropLoader, which destroys the loader that holds it.
    auto made = loader_ ? host::assetAs<host::Template>(loader_->resource) : nullptr;
    DropLoader();
    host::Object* root = made ? made->instantiate() : nullptr;
    if (!root) {
        host::logError("StorageBox: no template in \"prefabs/map/storagebox\"");
    } else {
        root->setName("StorageBox");
        root->setPosition({0.0f, 0.0f, ZAxisConst::STORAGE_BOX_Z});
        storageBox = root;
        floor = root->findChild("Floor");
        if (host::Object* floorObject = floor.get()) {
            box = floorObject->find("Anchor/Box");
            floorColl = floorObject->getComponent<host::BoxCollider>();
            if (host::BoxCollider* coll = floorColl.get()) coll->setEnabled(false);
        }
        if (host::Object* column = box.get()) {
            itemTrans = column->findChild("Item");
            if (host::Object* node = itemTrans.get()) node->setLocalZ(-0.1f);
        }
        btnTrans = root->findChild("Btn");
        if (host::Object* buttons = btnTrans.get()) btn = buttons->findChild("Open");
        if (host::Object* button = btn.get()) btnAnim = button->getComponent<FrameAnimation>();
        if (!itemTrans) host::logError("StorageBox: the template has no Floor/Anchor/Box/Item");
    }
    // Fired without a root as well, so whoever waits for the box is not left hanging.
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void StorageBox::OnLoadError(const BaseEvent& evt) {
    host::logError("StorageBox: \"prefabs/map/storagebox\" could not be loaded");
    DropLoader();
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void StorageBox::DropLoader() {
    if (!loader_) return;
    // Emptying the member first makes a nested call return at the top, and the local pointer keeps
    // the loader alive until Destroy has returned.
    std::shared_ptr<ResourceLoader> loader = std::move(loader_);
    loader->Destroy();
}

bool StorageBox::IsCharacter(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}

float StorageBox::HeightOf(const BaseItem* item) {
    const auto* character = dynamic_cast<const CharacterItem*>(item);
    return character ? character->characterHeight : CHARACTER_HEIGHT;
}

bool StorageBox::Contains(const BaseItem* item) const {
    return std::ranges::any_of(items, [&](const host::Handle<BaseItem>& held) { return held.get() == item; });
}

// Two clocks run in turn. After shutting, waitTimer counts 5 seconds, then animTimer needs 4 more
// to pass 16, so the first wiggle starts about 9 seconds after the box was shut; later ones follow
// after a 4 second rest.
void StorageBox::LatedUpdate() {
    if (isOpen) return;
    if (waitTimer < BTN_WAIT_TIME) {
        waitTimer += host::time().deltaTime;
        return;
    }
    animTimer += kAnimRate * host::time().deltaTime;
    if (animTimer <= kAnimRestEnd) return;
    if (host::Object* button = btn.get()) {
        button->setLocalRotation(kWiggleDegrees * MathUtil::GetCurveValue(animTimer));
    }
    if (animTimer > kAnimCycleEnd) animTimer = 0.0f;
}

void StorageBox::IsOpen(bool val) {
    host::Object* button = btn.get();
    if (button) button->setName(val ? "Close" : "Open");
    if (FrameAnimation* anim = btnAnim.get()) {
        if (val) {
            anim->Play(false);
        } else {
            anim->PlayReversed();
        }
    }
    waitTimer = 0.0f;
    isOpen = val;
    animTimer = 0.0f;
    // Straightens a button that was caught in the middle of a wiggle, since LatedUpdate no longer
    // turns it while the box is open.
    if (button) button->setLocalRotation(0.0f);
}

void StorageBox::SetPositionX(float x) {
    host::Object* root = storageBox.get();
    if (!root) return;
    const host::Vec3 at = root->position();
    // With a half width of 6 and the camera at 10, the root stands at 16 when shut and at 14 when
    // open (offset 2).
    root->setPosition({screenHalfWidth + x - difValX, at.y, at.z});
}

float StorageBox::GetBoxY() const {
    host::Object* column = box.get();
    return column ? column->localPosition().y : 0.0f;
}

void StorageBox::SetBoxY(float val) {
    host::Object* column = box.get();
    if (!column) return;
    column->setLocalPosition({column->localPosition().x, val, 0.0f});
}

float StorageBox::CalBoxMoveY(float val) const {
    return std::clamp(val, boxMoveMinY, boxMoveMaxY);
}

float StorageBox::CalBoxStaticY(float val) const {
    return std::clamp(val, boxStaticMinY, boxStaticMaxY);
}

void StorageBox::SetFloorColliderEnabled(bool val) {
    if (host::BoxCollider* coll = floorColl.get()) coll->setEnabled(val);
}

void StorageBox::SetFloorVisible(bool val) {
    if (host::Object* floorObject = floor.get()) floorObject->setActive(val);
}

// Rebuilds the list and the height from zero, so it can be called again without counting anyone
// twice. Only direct children of itemTrans are looked at.
void StorageBox::InitStorageBoxItems() {
    items.clear();
    boxHeight = 0.0f;
    if (host::Object* node = itemTrans.get()) {
        for (std::size_t i = 0; i < node->childCount(); ++i) {
            BaseItem* item = node->child(i)->getComponent<BaseItem>();
            if (!IsCharacter(item)) continue;
            items.emplace_back(item);
            boxHeight += HeightOf(item) + CHARACTER_GAP;
        }
    }
    // Must come before the layout, which overwrites the positions the order is read from.
    SortItemsByY();
    UpdateStorageBoxItemPosition(true, nullptr);
    SetFloorVisible(false);
}

// Does not change the item's parent: the slots are local positions, so they fit only an item
// hanging under itemTrans. Adding a character already held just lays the column out again.
void StorageBox::AddItem(BaseItem* item) {
    if (!IsCharacter(item)) return;
    if (!Contains(item)) {
        item->SetColliderEnabled(true);
        boxHeight += HeightOf(item) + CHARACTER_GAP;
        items.emplace_back(item);
        // The height at which the character was let go decides its place in the column.
        SortItemsByY();
    }
    UpdateStorageBoxItemPosition(false, item);
}

void StorageBox::RemoveItem(BaseItem* item, bool needUpdateBox) {
    if (!IsCharacter(item)) return;
    auto held = std::ranges::find_if(items, [&](const host::Handle<BaseItem>& h) { return h.get() == item; });
    if (held == items.end()) return;
    items.erase(held);
    // Takes off the same amount that was added, which holds only if the character's height has not
    // changed while it was in the box. Without needUpdateBox the ranges and slots stay as they
    // were until the next layout.
    boxHeight -= HeightOf(item) + CHARACTER_GAP;
    if (needUpdateBox) UpdateStorageBoxItemPosition(false, nullptr);
}

// Four characters of height 3 give boxHeight 4 * 3.4 = 13.6. Over a visible 10.24 the overflow is
// 1.68, so the column rests within -1.68 to 1.68 and drags within -4.68 to 4.68, and the slots are
// -6.8, -3.4, 0 and 3.4. Three such characters (10.2) fit, and the resting range shrinks to 0.
void StorageBox::UpdateStorageBoxItemPosition(bool needUpdatePosition, BaseItem* newItem) {
    itemStartY = -boxHeight / 2.0f;
    itemEndBoxY = boxHeight / 2.0f;
    // A column no taller than the visible height rests centred; a taller one anywhere between its ends
    // touching the visible edges.
    const float overflow = boxHeight > screenHeight ? (boxHeight - screenHeight) / 2.0f : 0.0f;
    boxStaticMinY = -overflow;
    boxStaticMaxY = overflow;
    boxMoveMinY = -(overflow + EXTEND_HEIGHT);
    boxMoveMaxY = overflow + EXTEND_HEIGHT;
    float y = itemStartY;
    for (const host::Handle<BaseItem>& held : items) {
        BaseItem* item = held.get();
        if (!item) continue;
        if (needUpdatePosition) {
            item->SetLocalPosition(0.0f, y);
        } else {
            item->MoveToLocalPosition({0.0f, y});
        }
        y += HeightOf(item) + CHARACTER_GAP;
    }
}

void StorageBox::SortItemsByY() {
    auto worldY = [](const host::Handle<BaseItem>& held) {
        const BaseItem* item = held.get();
        // A handle whose item is gone sorts to the front, which keeps the comparison well defined.
        return item ? item->object().position().y : -std::numeric_limits<float>::infinity();
    };
    std::ranges::stable_sort(items, [&](const auto& a, const auto& b) { return worldY(a) < worldY(b); });
}

void StorageBox::Clear() {
    DropLoader();
    if (host::Object* root = storageBox.get()) root->destroy();
    storageBox.reset();
    items.clear();
}
