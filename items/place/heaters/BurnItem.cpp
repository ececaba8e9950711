/*
 * Switches between idle and grilling according to whether anything lies on the plate. Attaching
 * and releasing go through ChangeState, which starts or ends the sound and the smoke together, and
 * AfterFrameStep heats the children while the state is Burn. The smoke points are searched once
 * and then kept, with smokeEfcs matching efcTrans index by index.
 */
#include "items/place/heaters/BurnItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/place/food/Burnable.hpp"
#include "items/place/heaters/HeaterSmoke.hpp"

namespace {
constexpr float SMOKE_Z = -0.00001f;
constexpr float FRONT_SMOKE_Z = -0.00019f;
}  // namespace

bool BurnItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (Burnable::CanBurn(item)) item->StartBurn();
    // Anything on the plate switches it on, burnable or not.
    ChangeState(static_cast<int>(State::Burn));
    return true;
}

void BurnItem::ReleaseAttachItem(BaseItem* item) {
    // The base has to let go of the item first, or the emptiness test below would still count it.
    BaseItem::ReleaseAttachItem(item);
    if (state == State::Burn && childItems.empty()) ChangeState(static_cast<int>(State::Normal));
}

void BurnItem::ChangeState(int val) {
    // A value other than 1 counts as Normal, so 7 switches the plate off.
    const State next = val == static_cast<int>(State::Burn) ? State::Burn : State::Normal;
    // A second item on a burning plate ends here, so the sound and smoke are not started over.
    if (next == state) return;
    state = next;
    if (state == State::Burn) {
        AudioManager::Instance().PlayAudio(AudioConst::GRILLING, true, GetAudioPlayer(true));
        ShowSmokeEffect();
    } else {
        RemoveAudioPlayer();
        HideSmokeEffect();
    }
}

void BurnItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (state != State::Burn) return;
    const float dt = object().world().time().deltaTime;
    // The heat equals the time passed: two seconds on the plate give each child 2.
    Burnable::ForEachChild(*this, [dt](BaseItem& child) { child.Burn(dt); });
}

bool BurnItem::SmokeInFront() const {
    const ItemData* row = itemData();
    return row && row->scriptParams == "1";
}

float BurnItem::SmokeZ() const {
    // The front smoke moves out by the thickness of what lies in front: a thickness of 0.0003
    // gives -0.00019 - 0.0003 = -0.00049.
    return SmokeInFront() ? FRONT_SMOKE_Z - (depthSystem ? depthSystem->frontThickness : 0.0f) : SMOKE_Z;
}

void BurnItem::ShowSmokeEffect() {
    const ItemData* row = itemData();
    host::Transform* modelTrans = model.get();
    // Returning before efcTransFound is set leaves the search open for a later call, when the
    // model may be there.
    if (!row || row->effect.empty() || !modelTrans) return;
    if (!efcTransFound) {
        efcTransFound = true;
        const float z = SmokeZ();
        for (std::size_t i = 0; i < modelTrans->childCount(); ++i) {
            host::Transform* part = modelTrans->child(i);
            part->setLocalZ(z);
            if (part->name().starts_with("Efc")) efcTrans.emplace_back(part);
        }
        smokeEfcs.resize(efcTrans.size());
    }
    // A point whose effect the pool could not give (or took back) gets one now.
    for (std::size_t i = 0; i < efcTrans.size(); ++i) HeaterSmoke::Show(smokeEfcs[i], efcTrans[i].get(), row);
}

void BurnItem::HideSmokeEffect() {
    // The handles are kept, so the next Show can loop the same effects instead of spawning new
    // ones.
    for (const SpawnHandle& smoke : smokeEfcs) HeaterSmoke::Stop(smoke);
}

void BurnItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    // Before the first smoke there are no points to move, and smoke that is not in front has a
    // fixed z that does not depend on the thickness.
    if (!efcTransFound || !SmokeInFront()) return;
    const float z = SmokeZ();
    for (const host::Handle<host::Transform>& point : efcTrans) VelTransform::SetLocalZ(point, z);
}
