#pragma once
// Tweens of transforms: moves, scales and jumps over a duration with an easing and a completion call.
#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/tween/easing.hpp"

namespace host {

// Names one tween; reads as not running once it finished or was killed.
struct TweenId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

struct TweenOptions {
    // Seconds of frame time; 0 or less ends at the next frame.
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;
    // Called once, after the end value is written; not called when the tween is killed or its target goes.
    std::function<void()> onComplete;
};

// Advances in the frame phase (after the per-frame calls) by the frame time. A tween keeps its start
// value from the moment it is made and writes only its own channel (position or scale) every frame, so
// two tweens of different channels run together and code that writes the transform meanwhile is
// simply overwritten at the next frame; the end value is exact. A tween whose target is destroyed is
// dropped without its completion call. Tweens may be started and killed from completion calls.
class Tweens final : public FrameSystem {
  public:
    explicit Tweens(World& world, int systemOrder = 0);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The tweens of that world, or null.
    static Tweens* of(const World& world);

    TweenId moveTo(Object& target, Vec3 worldPoint, TweenOptions options);
    TweenId moveLocalTo(Object& target, Vec3 localPoint, TweenOptions options);
    TweenId scaleTo(Object& target, Vec3 localScale, TweenOptions options);
    // Travels to the world point while hopping `jumpCount` times, each hop rising `jumpPower` above the
    // straight path; the easing shapes the travel, not the hops.
    TweenId jumpTo(Object& target, Vec3 worldPoint, float jumpPower, int jumpCount, TweenOptions options);

    bool running(TweenId id) const;
    // With complete, the end value is written and the completion call made.
    void kill(TweenId id, bool complete = false);
    void killTweensOf(const Object& target, bool complete = false);
    std::size_t runningCount() const { return running_; }

    // Moves every tween on by dt seconds (the frame phase does this with the frame time).
    void advance(float dt);
    void frame(World& world) override;

  private:
    enum class Kind : std::uint8_t { MoveWorld, MoveLocal, Scale, Jump };
    struct Slot {
        Handle<Object> target;
        Kind kind = Kind::MoveWorld;
        bool live = false;
        std::uint32_t generation = 1;
        std::uint64_t pass = 0;
        Vec3 from, to;
        float power = 0.0f;
        int jumps = 1;
        float elapsed = 0.0f;
        TweenOptions options;
    };
    TweenId start(Object& target, Kind kind, Vec3 from, Vec3 to, TweenOptions options);
    void apply(Slot& slot, Object& target, float progress) const;
    void finish(std::uint32_t index, bool complete);

    World& world_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t running_ = 0;
    std::uint64_t pass_ = 0;
};

}  // namespace host
