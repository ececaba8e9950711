/*
 * Hands out tissues on taps and shows the "Tissue" part while another can be made. ProductMaker
 * holds the limit: Make returns null when nothing was made, and CanMake drives the part's
 * visibility. CheckState therefore has to run after whatever may change that answer: set-up, a
 * tissue made, a tissue gone.
 */
#include "items/place/bathroom/TissueBoxBItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ProductMaker.hpp"

namespace {
// The pop shows just above the new tissue, in front of it.
constexpr host::Vec3 POP_OFFSET{0.0f, 0.4f, -0.001f};
constexpr float POP_TIME = 2.0f;
}  // namespace

void TissueBoxBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    tissue = modelTrans ? modelTrans->findChild("Tissue") : nullptr;
    CheckState();
}

void TissueBoxBItem::CheckState() {
    VelTransform::SetObjectActive(tissue.get(), ProductMaker::CanMake(*this));
}

void TissueBoxBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    BaseItem* made = ProductMaker::Make(*this);
    if (!made) return;
    CheckState();
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE, 0);
    const host::Vec3 at = made->GetPosition();
    ItemPop::ShowEffect(EffectConst::EXPLODE_1, at + POP_OFFSET, POP_TIME);
}

void TissueBoxBItem::RemoveCreateItem(BaseItem* item) {
    // The base handles the departure first, so that CheckState asks CanMake about the situation
    // after it.
    BaseItem::RemoveCreateItem(item);
    CheckState();
}
