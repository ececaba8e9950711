/*
 * Grows a candy on a stick while it is held in a machine. Entering a machine's trigger lists the
 * machine, starts its effect and sets isMaking; AfterFrameStep then raises progress, and
 * SetProgress turns that into the candy's scale and the collider's box. Leaving the last listed
 * machine, letting go or reaching full size ends the growth. Look and size go into the record
 * through PackData and come back in Init.
 */
#include "items/other/stalls/CottonCandyItem.hpp"

#include <algorithm>
#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/random.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/other/stalls/CottonCandyMakerItem.hpp"

namespace {
// Growth per second: full in 2 s.
constexpr float GROW_SPEED = 0.5f;
// The sparkle of a finished candy, just in front of it.
constexpr float BLINK_TIME = 3.0f;
constexpr float BLINK_Z = -0.003f;

CottonCandyMakerItem* Maker(BaseItem* item) {
    if (!item || item->ScriptType() != ItemScriptTypeConst::COTTON_CANDY_MAKER) return nullptr;
    return dynamic_cast<CottonCandyMakerItem*>(item);
}

}  // namespace

void CottonCandyItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    cottonCandy = modelTrans ? modelTrans->findChild("CottonCandy") : nullptr;
    // Both setters use the handles found above, so the lookups come first. Without a record the
    // stick starts bare, with index -1 and progress 0.
    SetCottonCandyIndex(archiveData ? archiveData->state : -1);
    SetProgress(archiveData ? archiveData->floatParam1 : 0.0f);
}

void CottonCandyItem::SetCottonCandyIndex(int val) {
    if (val == cottonCandyIndex) return;
    cottonCandyIndex = val;
    host::Transform* candy = cottonCandy.get();
    host::Transform* sprite = candy ? candy->findChild("Sprite") : nullptr;
    auto* renderer = sprite ? sprite->getComponent<host::SpriteRenderer>() : nullptr;
    const SpriteAssets* assets = spriteAssets.get();
    // Sprites are looked up by name, the index written in digits: 2 asks for "2".
    if (renderer && assets) renderer->setSprite(assets->GetSprite(std::to_string(val)));
}

void CottonCandyItem::SetProgress(float val) {
    progress = val;
    if (host::Transform* candy = cottonCandy.get()) {
        candy->setActive(val > 0.0f);
        candy->setLocalScale({val, val, candy->localScale().z});
    }
    if (host::BoxCollider* box = coll.get()) {
        // The box grows with the candy but never gets smaller than a bare stick's. At 0.5 it is
        // 0.5 wide and 1.426 high, raised by 0.18; at 0 the clamps give 0.25, 1.07 and 0.
        box->setSize({std::clamp(val, 0.25f, 1.0f), std::clamp(1.07f + 0.89f * (val - 0.1f), 1.07f, 1.87f)});
        box->setOffset({0.0f, std::clamp(0.45f * (val - 0.1f), 0.0f, 0.4f)});
    }
}

void CottonCandyItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    collItemList.clear();
}

void CottonCandyItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    CottonCandyMakerItem* maker = Maker(collData.item.get());
    if (!maker || progress >= 1.0f) return;
    // A machine already listed is not started a second time.
    if (std::find(collItemList.begin(), collItemList.end(), host::Handle<BaseItem>(maker)) !=
        collItemList.end())
        return;
    collItemList.emplace_back(maker);
    maker->PlayCottonCandyEfc();
    isMaking = true;
}

void CottonCandyItem::OnItemTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemTriggerExit(collData);
    CottonCandyMakerItem* maker = Maker(collData.item.get());
    if (!maker) return;
    const auto listed = std::find(collItemList.begin(), collItemList.end(), host::Handle<BaseItem>(maker));
    // A machine met with a finished candy was not listed, so its effect was not started here and
    // is not stopped.
    if (listed == collItemList.end()) return;
    collItemList.erase(listed);
    // With two machines overlapping, growth goes on until the last one is left.
    if (collItemList.empty()) isMaking = false;
    maker->StopCottonCandyEfc();
}

void CottonCandyItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    for (const host::Handle<BaseItem>& listed : collItemList) {
        if (CottonCandyMakerItem* maker = Maker(listed.get())) maker->StopCottonCandyEfc();
    }
    collItemList.clear();
    isMaking = false;
}

void CottonCandyItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isMaking) return;
    // A look is drawn only for a bare stick; a half-grown candy put back into a machine keeps its
    // own and grows on.
    if (progress <= 0.0f) {
        const SpriteAssets* assets = spriteAssets.get();
        SetCottonCandyIndex(host::random().range(0, assets ? assets->GetSpriteCount() : 0));
    }
    progress += GROW_SPEED * object().world().time().deltaTime;
    if (progress >= 1.0f) {
        // Clearing isMaking lets the sound and sparkle play just once; OnItemTriggerEnter turns
        // down a full candy, so growth does not start again.
        isMaking = false;
        progress = 1.0f;
        AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
        if (const host::Transform* candy = cottonCandy.get()) {
            const host::Vec3 at = candy->position();
            ItemPop::ShowEffect("efc_blink_1", {at.x, at.y, at.z + BLINK_Z}, BLINK_TIME);
        }
    }
    SetProgress(progress);
}

bool CottonCandyItem::CanEat() {
    if (progress <= 0.0f) return false;
    const ItemData* row = itemData();
    return row && row->canEat;
}

void CottonCandyItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(cottonCandyIndex));
    obj.Set(AttributeName::FLOAT_PARAM_1, JsonValue(progress));
}
