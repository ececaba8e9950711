/*
 * Derives sound, smoke and heating from the items a plate holds. Attaching and releasing both end
 * in CheckState, which recomputes the smoke flags and the state from childItems and then starts or
 * stops the effects. AfterFrameStep heats the children while the state is Burn. The smoke vectors
 * are filled once, on first use, and share one index per smoke point.
 */
#include "items/other/stalls/GrillItem.hpp"

#include <string_view>

#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/place/heaters/HeaterSmoke.hpp"

namespace {
// A smoke point stands just in front of the plate, or in front of its front mask.
constexpr float FRONT_SMOKE_Z = -0.00019f;
constexpr float PLAIN_SMOKE_Z = -0.00001f;

bool IsSmokePoint(const host::Transform& child) {
    return std::string_view(child.name()).starts_with("Efc");
}

}  // namespace

bool GrillItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    // Only what the plate really took is heated.
    if (attached && item && item->itemData() && item->itemData()->canBurn) item->StartBurn();
    // Reads childItems, so it must follow the base call; it also runs after a refused attach,
    // where it recomputes from the same children.
    CheckState();
    return attached;
}

void GrillItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    CheckState();
}

void GrillItem::CheckState() {
    // The flags come first because ShowSmokeEffect acts on them.
    CalculateSmokeEnabled();
    // Any child counts, burnable or not; canBurn decides only what is heated.
    state = childItems.empty() ? State::Normal : State::Burn;
    if (state == State::Normal) {
        RemoveAudioPlayer();
        HideSmokeEffect();
    } else {
        PlayAudio(AudioConst::GRILLING, true);
        ShowSmokeEffect();
    }
}

float GrillItem::SmokeZ() const {
    const ItemData* row = itemData();
    if (!row || row->scriptParams != "1") return PLAIN_SMOKE_Z;
    // The thickness is subtracted, so a thicker front pushes the smoke further forward: 0.001
    // gives -0.00119.
    return FRONT_SMOKE_Z - (depthSystem ? depthSystem->frontThickness : 0.0f);
}

void GrillItem::CollectSmokePoints() {
    if (pointsCollected_) return;
    pointsCollected_ = true;
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    const float z = SmokeZ();
    for (std::size_t i = 0; i < modelTrans->childCount(); ++i) {
        host::Transform* child = modelTrans->child(i);
        child->setLocalZ(z);
        if (!IsSmokePoint(*child)) continue;
        efcTrans.emplace_back(child);
        efcIntervals.push_back(child->localPosition().x);
    }
    // Flags and effect handles are sized to the points, which lets UpdateSmokeEfc use one index
    // for all three vectors.
    smokeEnableds.assign(efcTrans.size(), false);
    smokeEfcs.resize(efcTrans.size());
}

void GrillItem::CalculateSmokeEnabled() {
    CollectSmokePoints();
    smokeEnableds.assign(efcTrans.size(), false);
    // A grill without smoke points has nothing to flag.
    if (efcIntervals.empty()) return;
    for (const host::Handle<BaseItem>& handle : childItems) {
        const BaseItem* child = handle.get();
        if (!child) continue;
        const float x = child->object().localPosition().x;
        // Picks the first point whose x is not less than the child's, or the last point if the
        // child lies beyond them all. With points at -1, 0 and 1, a child at 0.4 flags index 2,
        // one at -3 index 0 and one at 5 index 2. This needs the points in increasing x.
        std::size_t point = 0;
        while (point + 1 < efcIntervals.size() && x > efcIntervals[point]) ++point;
        smokeEnableds[point] = true;
    }
}

void GrillItem::ShowSmokeEffect() {
    const ItemData* row = itemData();
    if (!row || row->effect.empty()) return;
    CollectSmokePoints();
    UpdateSmokeEfc();
}

void GrillItem::UpdateSmokeEfc() {
    for (std::size_t i = 0; i < smokeEfcs.size(); ++i) {
        if (smokeEnableds[i]) {
            HeaterSmoke::Show(smokeEfcs[i], efcTrans[i].get(), itemData());
        } else {
            // Points that lost their food are stopped here while the others go on smoking.
            HeaterSmoke::Stop(smokeEfcs[i]);
        }
    }
}

void GrillItem::HideSmokeEffect() {
    for (const SpawnHandle& smoke : smokeEfcs) HeaterSmoke::Stop(smoke);
}

void GrillItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (state != State::Burn) return;
    const float dt = object().world().time().deltaTime;
    for (const host::Handle<BaseItem>& handle : childItems) {
        BaseItem* child = handle.get();
        if (child && child->itemData() && child->itemData()->canBurn) child->Burn(dt);
    }
}

void GrillItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    const ItemData* row = itemData();
    // Only the masked plate's z depends on frontThickness; the plain z is constant and needs no
    // update.
    if (efcTrans.empty() || !row || row->scriptParams != "1") return;
    const float z = SmokeZ();
    for (const host::Handle<host::Transform>& point : efcTrans) {
        if (host::Transform* trans = point.get()) trans->setLocalZ(z);
    }
}
