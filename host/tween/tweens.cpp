/*
 * Runs tweens in a vector of reusable slots. start fills a slot and returns its index and
 * generation; each frame advance adds the time and has apply write the value, and finish frees the
 * slot when the time is up, the target is gone or the tween is killed. Completion calls can start
 * tweens and so grow the vector, so no Slot reference may be used after finish. The world must
 * outlive its Tweens, whose destructor unregisters from it.
 */
#include "host/tween/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {
std::vector<std::pair<const World*, Tweens*>> gRegistry;

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
}  // namespace

Tweens::Tweens(World& world, int systemOrder) : world_(world) {
    gRegistry.emplace_back(&world, this);
    world.addSystem(*this, systemOrder);
}

Tweens::~Tweens() {
    world_.removeSystem(*this);
    std::erase_if(gRegistry, [this](const auto& entry) { return entry.second == this; });
}

Tweens* Tweens::of(const World& world) {
    for (const auto& [w, tweens] : gRegistry) {
        if (w == &world) return tweens;
    }
    return nullptr;
}

TweenId Tweens::moveTo(Object& target, Vec3 worldPoint, TweenOptions options) {
    return start(target, Kind::MoveWorld, target.position(), worldPoint, std::move(options));
}

TweenId Tweens::moveLocalTo(Object& target, Vec3 localPoint, TweenOptions options) {
    return start(target, Kind::MoveLocal, target.localPosition(), localPoint, std::move(options));
}

TweenId Tweens::scaleTo(Object& target, Vec3 localScale, TweenOptions options) {
    return start(target, Kind::Scale, target.localScale(), localScale, std::move(options));
}

TweenId Tweens::jumpTo(Object& target, Vec3 worldPoint, float jumpPower, int jumpCount,
                       TweenOptions options) {
    // start resets the whole slot, so the jump's own fields can only be set afterwards.
    TweenId id = start(target, Kind::Jump, target.position(), worldPoint, std::move(options));
    Slot& slot = slots_[id.index];
    slot.power = jumpPower;
    slot.jumps = std::max(jumpCount, 1);
    return id;
}

TweenId Tweens::start(Object& target, Kind kind, Vec3 from, Vec3 to, TweenOptions options) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        slots_.emplace_back();
        index = static_cast<std::uint32_t>(slots_.size() - 1);
    }
    Slot& slot = slots_[index];
    // The generation survives the reset, because ids of the slot's earlier tweens must keep
    // failing to match.
    std::uint32_t generation = slot.generation;
    slot = Slot{};
    slot.generation = generation;
    slot.target = target.handle();
    slot.kind = kind;
    slot.live = true;
    // Made during a pass: it first moves in the next one.
    slot.pass = pass_;
    slot.from = from;
    slot.to = to;
    slot.options = std::move(options);
    ++running_;
    return {index, generation};
}

bool Tweens::running(TweenId id) const {
    return id.index < slots_.size() && slots_[id.index].live && slots_[id.index].generation == id.generation;
}

void Tweens::kill(TweenId id, bool complete) {
    if (running(id)) finish(id.index, complete);
}

void Tweens::killTweensOf(const Object& target, bool complete) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live && slots_[i].target.get() == &target) finish(i, complete);
    }
}

void Tweens::frame(World& world) {
    advance(world.time().deltaTime);
}

// A tween started by a completion call in pass 7 is stamped 7, so the loop skips it even if it
// reaches its slot, and it first moves in pass 8. The size is read anew each step as slots may be
// added.
void Tweens::advance(float dt) {
    ++pass_;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.live || slot.pass == pass_) continue;
        Object* target = slot.target.get();
        if (!target) {
            finish(i, false);
            continue;
        }
        slot.elapsed += dt;
        // Tested before the division below, so a duration of 0 never divides. With a duration of
        // 0.5, going from 0.4 to 0.6 finishes the tween and drops the extra 0.1.
        if (slot.elapsed >= slot.options.duration) {
            finish(i, true);
            continue;
        }
        apply(slot, *target, slot.elapsed / slot.options.duration);
    }
}

void Tweens::apply(Slot& slot, Object& target, float progress) const {
    float eased = applyEase(slot.options.ease, progress);
    // The end value exactly, not a lerp that rounds next to it.
    Vec3 value = progress >= 1.0f ? slot.to : lerp(slot.from, slot.to, eased);
    switch (slot.kind) {
        case Kind::MoveWorld:
            target.setPosition(value);
            break;
        case Kind::MoveLocal:
            target.setLocalPosition(value);
            break;
        case Kind::Scale:
            target.setLocalScale(value);
            break;
        case Kind::Jump: {
            // Each hop is a parabola over its share of the duration, peaking at the jump power.
            float hops = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(slot.jumps);
            float phase = hops - std::floor(hops);
            if (progress >= 1.0f) phase = 0.0f;
            // The factor 4 makes the peak equal the power: with power 2 and 2 jumps, progress 0.25
            // gives phase 0.5 and a rise of 2 * 4 * 0.25 = 2.
            value.y += slot.power * 4.0f * phase * (1.0f - phase);
            target.setPosition(value);
            break;
        }
    }
}

void Tweens::finish(std::uint32_t index, bool complete) {
    Slot& slot = slots_[index];
    std::function<void()> onComplete;
    if (complete) {
        if (Object* target = slot.target.get()) {
            apply(slot, *target, 1.0f);
            // Moved out because the slot is cleared before the call is made. If the target is gone
            // it stays empty and nothing is called.
            onComplete = std::move(slot.options.onComplete);
        }
    }
    slot.live = false;
    slot.target.reset();
    slot.options.onComplete = nullptr;
    // Makes every id handed out for this tween read as not running, even once the slot is reused.
    ++slot.generation;
    free_.push_back(index);
    --running_;
    // Last, as the call may start or kill tweens (and so reuse this slot).
    if (onComplete) onComplete();
}

}  // namespace host
