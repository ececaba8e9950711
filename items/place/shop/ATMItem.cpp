/*
 * Keeps the machine's look in step with the number of products listed in its archive data. A tap
 * makes one money item if the limit allows, drops it and then checks the look again. Loading and
 * the removal of a product run the same check, so a saved machine at its limit comes back empty.
 */
#include "items/place/shop/ATMItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {
// The burst over a new money item, instead of the pop.
constexpr host::Vec3 kBurstOffset{0.0f, 0.4f, -0.0004f};
constexpr float kBurstTime = 2.0f;
}  // namespace

void ATMItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    CheckState();
}

void ATMItem::CheckState() {
    const ItemData* row = itemData();
    if (!row || !archiveData) return;
    host::Transform* modelTrans = model.get();
    host::SpriteRenderer* full = modelTrans ? modelTrans->getComponent<host::SpriteRenderer>() : nullptr;
    host::Transform* empty = modelTrans ? modelTrans->findChild("Empty") : nullptr;
    // With a createAmount of 3, two items out still count as below; the third makes the machine
    // empty. An amount of 0 is empty from the start.
    const bool below = static_cast<int>(archiveData->createIndexs.size()) < row->createAmount;
    // Sprite and child are switched only when the limit is crossed; state must change together
    // with them, or later checks would skip a needed switch.
    if (below && state == State::Empty) {
        if (full) full->setEnabled(true);
        VelTransform::SetObjectActive(empty, false);
        state = State::Full;
    } else if (!below && state == State::Full) {
        if (full) full->setEnabled(false);
        VelTransform::SetObjectActive(empty, true);
        state = State::Empty;
    }
}

void ATMItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager& audio = AudioManager::Instance();
    if (!ProductMaker::CanMake(*this)) {
        audio.PlaySound(AudioConst::ATM_ERROR, 0);
        return;
    }
    // The id is null when there is none to pick, and then nothing is created.
    const std::string* id = CreatePoint::RandomId(itemData());
    if (BaseItem* money = id ? ProductMaker::Create(*this, *id) : nullptr) {
        // The money falls from the slot to the ground below the machine.
        money->DropDown(GetPosition(), false);
        CheckState();
        ItemPop::ShowEffect(EffectConst::EXPLODE_1, money->GetPosition() + kBurstOffset, kBurstTime);
    }
    audio.PlaySound(AudioConst::ATM, 0);
}

void ATMItem::RemoveCreateItem(BaseItem* item) {
    // The base goes first so that the check counts what is left after its removal handling.
    BaseItem::RemoveCreateItem(item);
    CheckState();
}
