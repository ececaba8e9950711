#pragma once
// A particle system: sprites emitted from its object's position that fly, fall and fade out of life.
#include <memory>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/render/color.hpp"

namespace host {

class Sprite;

struct ParticleSettings {
    // Emission starts over after each cycle while looping; otherwise it ends with the cycle.
    bool loop = true;
    // Seconds of one emission cycle.
    float duration = 1.0f;
    // Particles per second, and particles at once at the start of each cycle.
    float rate = 10.0f;
    int burst = 0;
    // Seconds a particle lives.
    float lifetime = 1.0f;
    // World units per second at birth, in a direction (degrees, 90 up) spread over a cone (degrees).
    float speed = 1.0f;
    float direction = 90.0f;
    float spread = 360.0f;
    // World units across.
    float size = 0.2f;
    // Multiples of 9.81 units per second squared, downwards.
    float gravity = 0.0f;
    // Each particle starts with a colour at random between these two.
    Color startColorA = kWhite;
    Color startColorB = kWhite;
    // Alpha at the end of life, reached linearly (1 keeps the start colour).
    float endAlpha = 1.0f;
    int maxParticles = 64;
    bool playOnStart = true;
    std::shared_ptr<Sprite> sprite;
};

// Simulates in world space in its per-frame call, with the world's seeded random generator. Each live
// particle is drawn by a child object "Particle" with a SpriteRenderer, made on first need and reused,
// so particles sort by z with the other sprites and hide with an inactive object.
class ParticleSystem final : public Copyable<ParticleSystem> {
  public:
    explicit ParticleSystem(ParticleSettings settings = {});
    ParticleSystem(const ParticleSystem& other);

    const ParticleSettings& settings() const { return settings_; }
    // Takes effect for particles born from now on.
    void setSettings(ParticleSettings settings);

    // Starts a cycle of emission (live particles stay).
    void play();
    // Stops emitting; live particles run out their lives.
    void stop();
    // Removes every live particle.
    void clear();
    bool isLooping() const { return settings_.loop; }
    // Switched off, the cycle under way finishes and emission ends: the effect dies out.
    void setLooping(bool loop) { settings_.loop = loop; }
    void setStartColor(Color color) { setStartColor(color, color); }
    void setStartColor(Color a, Color b);

    bool isEmitting() const { return emitting_; }
    std::size_t aliveCount() const { return particles_.size(); }
    // Emitting or with particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }

    // Moves the simulation on by dt (the per-frame call does this with the frame time).
    void advance(float dt);

  protected:
    void onStart() override;
    void onFrame() override;
    void remapAfterCopy(const CopyMap& map) override;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        Color color;
    };
    void emit();
    void draw();
    Object* view(std::size_t index);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::vector<Handle<Object>> views_;
    std::size_t shown_ = 0;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float pending_ = 0.0f;
};

}  // namespace host
