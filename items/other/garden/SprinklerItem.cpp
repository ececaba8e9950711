/*
 * Waters mounds on a random timer while switched on. A tap toggles the state, and the first
 * switch-on also collects the mounds. AfterFrameStep then calls WaterNextMound after each wait,
 * which grows at most one plant. Switching off keeps the list, so mounds that come into reach
 * later are not added.
 */
#include "items/other/garden/SprinklerItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/random.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"

namespace {

constexpr float MIN_WAIT = 3.0f;
constexpr float MAX_WAIT = 4.0f;
// The reach: a flat box over the ground around the sprinkler.
constexpr host::Vec2 REACH_OFFSET{0.0f, 1.0f};
constexpr host::Vec2 REACH_SIZE{7.22f, 1.86f};
constexpr int ITEM_LAYER = 9;
constexpr float SPRAY_Z = -0.0004f;

}  // namespace

void SprinklerItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (state != State::Open) return;
    timer += object().world().time().deltaTime;
    if (timer < waitTimer) return;
    timer = 0.0f;
    // A new wait is drawn each round, even if the last one found nothing to grow.
    waitTimer = host::random().range(MIN_WAIT, MAX_WAIT);
    WaterNextMound();
}

void SprinklerItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    if (state == State::Open) {
        state = State::Close;
        StopDragEffect();
        return;
    }
    timer = 0.0f;
    state = State::Open;
    waitTimer = host::random().range(MIN_WAIT, MAX_WAIT);
    if (!mounds) FindMounds();
    PlayDragEffect(SPRAY_Z, 0);
}

void SprinklerItem::FindMounds() {
    // The list is created before the search so that an empty result still counts as searched; only
    // an unset optional leads to another search.
    mounds.emplace();
    host::PhysicsWorld* physics = host::PhysicsWorld::of(object().world());
    if (!physics) return;
    std::vector<host::PhysicsHit> hits;
    const host::Vec3 at = GetPosition();
    physics->boxQueryAll(host::Vec2{at.x, at.y} + REACH_OFFSET, REACH_SIZE, 0.0f, ITEM_LAYER, hits);
    for (const host::PhysicsHit& hit : hits) {
        host::Object* parent = hit.parent.get();
        if (!hit.collider.get() || !hit.object.get() || !parent) continue;
        // The mound component is looked up on the parent of the object that was hit, not on that
        // object.
        auto* mound = parent->getComponent<MoundItem>();
        if (mound && mound->ScriptType() == ItemScriptTypeConst::MOUND) mounds->emplace_back(mound);
    }
}

void SprinklerItem::WaterNextMound() {
    if (!mounds) return;
    auto& list = *mounds;
    for (auto it = list.begin(); it != list.end(); ++it) {
        MoundItem* mound = it->get();
        if (!mound || !mound->GrowUp()) continue;
        // Moves the watered mound to the end and keeps the others in order: if A cannot grow and B
        // does, A, B, C becomes A, C, B. The loop must end here because the elements have shifted
        // under the iterator.
        std::rotate(it, it + 1, list.end());
        return;
    }
}
