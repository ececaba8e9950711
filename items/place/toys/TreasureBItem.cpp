/*
 * Keys report here through AddKey and RemoveKey, and the third lit one calls OpenTreasure. Opening
 * and closing change the state, and with it the container, at once; the stand follows over the
 * next frames in AfterFrameStep. While isPlayAnim is set, neither can start again. On loading,
 * ResetState puts the stand straight at the height for the saved state, without the animation.
 */
#include "items/place/toys/TreasureBItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

// The lift takes two seconds.
constexpr float LIFT_SPEED = 0.5f;
constexpr std::size_t KEYS_TO_OPEN = 3;

int SavedState(const ItemArchiveData* record) {
    return record ? record->state : 0;
}

}  // namespace

void TreasureBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    SetState(SavedState(archiveData.get()), true);
}

void TreasureBItem::ResetState() {
    BaseItem::ResetState();
    const int saved = SavedState(archiveData.get());
    if (BaseItem* stand = parentItem.get()) {
        const float y = stand->GetPosition().y;
        // For a chest saved open the stand is taken to be raised already, so the lift is
        // subtracted: a stand at y 5 gives 2. Without this each load would raise it by another 3.
        originalY = saved == static_cast<int>(State::Open) ? y - LIFT_Y : y;
    }
    const ItemData* row = itemData();
    // scriptParams holds the id of the guarded container; an item of another type gives null.
    treasureContainer =
        row ? dynamic_cast<TreasureBContainerItem*>(ItemScene().GetItemById(row->scriptParams)) : nullptr;
    // Run again after Init, now that originalY and the container have been worked out.
    SetState(saved, true);
}

void TreasureBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    animTimer = std::min(animTimer + LIFT_SPEED * object().world().time().deltaTime, 1.0f);
    // Opening lifts from 0 to 3, closing runs the same way backwards; halfway through, both are at
    // 1.5.
    SetLiftY((isOpenAnim ? animTimer : 1.0f - animTimer) * LIFT_Y);
    if (animTimer >= 1.0f) isPlayAnim = false;
}

void TreasureBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isPlayAnim || state != State::Open) return;
    CloseTreasure();
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
}

bool TreasureBItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    // An item put in while the chest is closed must not take touches.
    if (attached && state == State::Close) item->SetAllCollidersEnabled(false);
    return attached;
}

void TreasureBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void TreasureBItem::SetState(int val, bool needUpdateY) {
    state = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    const bool open = state == State::Open;
    // The container may be absent; the chest then still opens and closes by itself.
    if (TreasureBContainerItem* container = treasureContainer.get())
        container->SetState(static_cast<int>(state));
    if (needUpdateY) SetLiftY(open ? LIFT_Y : 0.0f);
}

void TreasureBItem::SetLiftY(float val) {
    BaseItem* stand = parentItem.get();
    if (!stand) return;
    const host::Vec3 at = stand->GetPosition();
    stand->SetPosition(at.x, originalY + val, at.z);
}

void TreasureBItem::OpenTreasure() {
    // Without a stand there is nothing to lift, and the chest keeps its state.
    if (isPlayAnim || state == State::Open || !parentItem.get()) return;
    isPlayAnim = true;
    isOpenAnim = true;
    animTimer = 0.0f;
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    for (const host::Handle<TreasureKeyItem>& key : keys) {
        // Locked keys ignore taps, so the open chest is closed by a tap on itself.
        if (TreasureKeyItem* lit = key.get()) lit->CanClick(false);
    }
    // No height update here: it would jump the stand to the top before the animation starts.
    SetState(static_cast<int>(State::Open), false);
}

void TreasureBItem::CloseTreasure() {
    if (isPlayAnim || state == State::Close || !parentItem.get()) return;
    isPlayAnim = true;
    isOpenAnim = false;
    animTimer = 0.0f;
    // Each key leaves the list as it goes out: walk a copy, last first.
    const std::vector<host::Handle<TreasureKeyItem>> lit = keys;
    for (auto it = lit.rbegin(); it != lit.rend(); ++it) {
        TreasureKeyItem* key = it->get();
        if (!key) continue;
        key->CanClick(true);
        // Putting the key out makes it call RemoveKey on this chest, which shortens keys during
        // the loop.
        key->SetState(static_cast<int>(TreasureKeyItem::State::Close));
    }
    // Also drops entries whose key no longer exists, which the loop skipped.
    keys.clear();
    SetState(static_cast<int>(State::Close), false);
}

void TreasureBItem::AddKey(TreasureKeyItem* key) {
    // A key counts once however often it reports, so three different ones are needed.
    if (std::find(keys.begin(), keys.end(), host::Handle<TreasureKeyItem>(key)) == keys.end())
        keys.emplace_back(key);
    if (keys.size() >= KEYS_TO_OPEN) OpenTreasure();
}

void TreasureBItem::RemoveKey(TreasureKeyItem* key) {
    std::erase(keys, host::Handle<TreasureKeyItem>(key));
}
