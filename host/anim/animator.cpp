/*
 * Plays keyframed states by writing sampled curve values into objects and their SpriteRenderers.
 * play selects a state by index, binds each curve's path to an object and applies the state at
 * once; after that onFrame only adds time and applies again. targets_ runs parallel to the curves
 * of the current state, so changing that state calls for bindTargets before the next apply. An
 * index beyond states_ means that nothing is playing.
 */
#include "host/anim/animator.hpp"

#include <cmath>

#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"
#include "host/render/sprite_renderer.hpp"

namespace host {
namespace {

// Changes one component of the current colour and writes it back, so curves for separate
// components add up on one renderer. Without a SpriteRenderer the curve has no effect.
void writeColour(Object& target, AnimChannel channel, float value) {
    auto* renderer = target.getComponent<SpriteRenderer>();
    if (!renderer) return;
    Color c = renderer->color();
    switch (channel) {
        case AnimChannel::ColorR:
            c.r = value;
            break;
        case AnimChannel::ColorG:
            c.g = value;
            break;
        case AnimChannel::ColorB:
            c.b = value;
            break;
        default:
            c.a = value;
            break;
    }
    renderer->setColor(c);
}

void writeSprite(Object& target, const AnimCurve& curve, float value) {
    auto* renderer = target.getComponent<SpriteRenderer>();
    if (!renderer) return;
    // Rounds to the nearest index: 1.4 picks sprite 1, and -1 clears the sprite.
    auto index = static_cast<long>(std::lround(value));
    bool inRange = index >= 0 && static_cast<std::size_t>(index) < curve.sprites.size();
    renderer->setSprite(inRange ? curve.sprites[static_cast<std::size_t>(index)] : nullptr);
}

void write(Object& target, const AnimCurve& curve, float value) {
    Vec3 p = target.localPosition();
    Vec3 s = target.localScale();
    switch (curve.channel) {
        case AnimChannel::PositionX:
            target.setLocalPosition({value, p.y, p.z});
            break;
        case AnimChannel::PositionY:
            target.setLocalPosition({p.x, value, p.z});
            break;
        case AnimChannel::PositionZ:
            target.setLocalPosition({p.x, p.y, value});
            break;
        case AnimChannel::Rotation:
            target.setLocalRotation(value);
            break;
        case AnimChannel::ScaleX:
            target.setLocalScale({value, s.y, s.z});
            break;
        case AnimChannel::ScaleY:
            target.setLocalScale({s.x, value, s.z});
            break;
        case AnimChannel::ColorR:
        case AnimChannel::ColorG:
        case AnimChannel::ColorB:
        case AnimChannel::ColorA:
            writeColour(target, curve.channel, value);
            break;
        case AnimChannel::Sprite:
            writeSprite(target, curve, value);
            break;
        case AnimChannel::Active:
            target.setActive(value >= 0.5f);
            break;
    }
}

}  // namespace

// current_, time_ and targets_ keep their initial values: the handles were bound for the original,
// and an unset index makes onStart begin the default state in the copy.
Animator::Animator(const Animator& other)
    : Copyable(other), states_(other.states_), defaultState_(other.defaultState_), speed_(other.speed_) {}

void Animator::addState(AnimState state) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state.name) {
            states_[i] = std::move(state);
            // The curves were replaced, so the old targets no longer match them by index; the time
            // in the state is kept.
            if (i == current_) bindTargets();
            return;
        }
    }
    states_.push_back(std::move(state));
}

const AnimState* Animator::findState(std::string_view name) const {
    for (const AnimState& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

bool Animator::play(std::string_view name, float normalizedTime) {
    const AnimState* state = findState(name);
    if (!state) {
        logWarning("Animator on \"" + object().name() + "\": no state \"" + std::string(name) + "\"");
        return false;
    }
    // The order matters: bindTargets reads current_, and apply reads time_ and the fresh targets.
    // A normalizedTime of 0.5 in a 2 s state starts at 1 s.
    current_ = static_cast<std::size_t>(state - states_.data());
    time_ = normalizedTime * state->effectiveLength();
    bindTargets();
    apply();
    return true;
}

void Animator::reset() {
    if (!defaultState_.empty() && findState(defaultState_)) {
        play(defaultState_);
    } else if (!states_.empty()) {
        play(states_.front().name);
    }
}

float Animator::normalizedTime() const {
    if (current_ >= states_.size()) return 0.0f;
    return time_ / states_[current_].effectiveLength();
}

bool Animator::isPlaying() const {
    if (current_ >= states_.size()) return false;
    const AnimState& state = states_[current_];
    return state.loop || time_ < state.effectiveLength();
}

void Animator::onStart() {
    // Leaves alone a state that play started before this call.
    if (current_ >= states_.size()) reset();
}

void Animator::onFrame() {
    advance(object().world().time().deltaTime * speed_);
}

void Animator::advance(float dt) {
    if (current_ >= states_.size()) return;
    // Grows without wrapping, since normalizedTime counts passes from it; apply folds it into the
    // state's length.
    time_ += dt;
    apply();
}

void Animator::bindTargets() {
    targets_.clear();
    if (current_ >= states_.size()) return;
    for (const AnimCurve& curve : states_[current_].curves) {
        Object* target = curve.path.empty() ? &object() : object().find(curve.path);
        if (!target) logWarning("Animator on \"" + object().name() + "\": no object \"" + curve.path + "\"");
        // A missing object still takes a slot, with an empty handle, so that the indices stay in
        // step with the curves.
        targets_.push_back(Handle<Object>(target));
    }
}

void Animator::apply() {
    const AnimState& state = states_[current_];
    float length = state.effectiveLength();
    // With length 2, a time of 5 becomes 1 when looping and 2 when played once.
    float t = state.loop ? std::fmod(time_, length) : std::min(time_, length);
    // fmod keeps the sign, so a looping state run backwards to -0.5 with length 2 lands on 1.5.
    if (t < 0.0f) t += length;
    for (std::size_t i = 0; i < state.curves.size() && i < targets_.size(); ++i) {
        Object* target = targets_[i].get();
        float value = 0.0f;
        if (target && state.curves[i].sample(t, value)) write(*target, state.curves[i], value);
    }
}

}  // namespace host
