#pragma once
// An animation controller: named keyframed states, one playing at a time.
#include <string>
#include <string_view>
#include <vector>

#include "host/anim/animation_state.hpp"
#include "host/core/component.hpp"
#include "host/core/object.hpp"

namespace host {

// Plays one state at a time, advancing by the frame time in its per-frame call and writing the sampled
// values to its targets (found by path when the state starts). A looping state wraps; a state played
// once holds its last values. Starts the default state (the first added, unless set) before its first
// frame. A state without curves changes nothing.
class Animator final : public Copyable<Animator> {
  public:
    Animator() : Copyable(Calls::Frame) {}
    Animator(const Animator& other);

    // Replaces a state of the same name.
    void addState(AnimState state);
    const AnimState* findState(std::string_view name) const;
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }

    // Starts the state at a normalised time (0 its start, 1 its end) and applies it at once; false
    // (nothing changed) for an unknown name.
    bool play(std::string_view name, float normalizedTime = 0.0f);
    // Back to the default state at its start, applied at once.
    void reset();
    // The playing state's name; empty before anything played.
    const std::string& currentState() const {
        return current_ < states_.size() ? states_[current_].name : kNone;
    }
    // Time in the state over its length: grows past 1 (one per pass) like a clock; a played-once state
    // has ended at 1 or more.
    float normalizedTime() const;
    bool isPlaying() const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Advances by dt and applies (the per-frame call does this with the frame time).
    void advance(float dt);

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    void bindTargets();
    void apply();

    static inline const std::string kNone;
    std::vector<AnimState> states_;
    std::string defaultState_;
    std::size_t current_ = SIZE_MAX;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    std::vector<Handle<Object>> targets_;
};

}  // namespace host
