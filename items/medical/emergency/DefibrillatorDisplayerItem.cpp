/*
 * Paddles join through AddTarget and leave through RemoveTarget: the first to join starts the
 * screen, and an empty list stops it. In between, the frame step paces the readouts with two
 * timers.
 */
#include "items/medical/emergency/DefibrillatorDisplayerItem.hpp"

#include <algorithm>

#include "core/anim/SpriteAssets.hpp"
#include "host/core/world.hpp"

void DefibrillatorDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    screen.Find(modelTrans, modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr);
    screen.Stop();
}

void DefibrillatorDisplayerItem::AfterFrameStep() {
    if (targets.empty()) return;
    const float dt = object().world().time().deltaTime;
    timer1 += dt;
    if (timer1 >= STILL_TIME) {
        // timer2 grows only past the still part, so the first change comes about 0.4 + 0.2 = 0.6 s
        // into a cycle.
        timer2 += dt;
        if (timer2 >= STEP_TIME) {
            timer2 = 0.0f;
            screen.readouts.Step(object().world().random());
            screen.Draw();
        }
    }
    if (timer1 > CYCLE_TIME) timer1 = 0.0f;
}

void DefibrillatorDisplayerItem::AddTarget(BaseItem* item) {
    if (!item) return;
    if (targets.empty()) screen.Start(object().world().random());
    // A paddle that slides from one body to another joins again without having left, so a listed
    // one is skipped.
    if (std::ranges::find(targets, host::Handle<BaseItem>(item)) == targets.end()) targets.emplace_back(item);
}

void DefibrillatorDisplayerItem::RemoveTarget(BaseItem* item) {
    std::erase(targets, host::Handle<BaseItem>(item));
    if (targets.empty()) screen.Stop();
}
