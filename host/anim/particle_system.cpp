/*
 * Simulates particles in world space and shows each through a reused child object. advance ages
 * and moves the live ones, then emits new ones, then calls draw, which matches particle i to view
 * i, making views on demand and hiding those no longer needed. play and stop switch emission; emit
 * is the one place where particles are born, so the maxParticles cap is applied there.
 */
#include "host/anim/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"

namespace host {
namespace {

constexpr float kGravity = 9.81f;

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : Copyable(Calls::Frame), settings_(std::move(settings)) {
    particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)));
}

// A copy starts empty but keeps the handles of the views, which the copied tree remaps to its own.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Copyable(other), settings_(other.settings_), views_(other.views_), shown_(other.views_.size()) {
    particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)));
}

void ParticleSystem::remapAfterCopy(const CopyMap& map) {
    for (Handle<Object>& view : views_) map.remap(view);
    // The copy has no particles and shown_ counts every view, so this hides them all; it must
    // follow the remap, or it would act on the source's objects.
    draw();
}

// Live particles feel the change too: advance and draw read lifetime, gravity, size, sprite and
// endAlpha from the settings each time, while start velocity and start colour were fixed at birth.
void ParticleSystem::setSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)));
}

void ParticleSystem::setStartColor(Color a, Color b) {
    settings_.startColorA = a;
    settings_.startColorB = b;
}

void ParticleSystem::play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    pending_ = 0.0f;
    for (int i = 0; i < settings_.burst; ++i) emit();
}

void ParticleSystem::stop() {
    emitting_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
    draw();
}

void ParticleSystem::onStart() {
    if (settings_.playOnStart) play();
}

void ParticleSystem::onFrame() {
    advance(object().world().time().deltaTime);
}

void ParticleSystem::advance(float dt) {
    if (dt <= 0.0f) return;
    float fall = settings_.gravity * kGravity * dt;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= settings_.lifetime) {
            // Swap-remove: the order of particles carries no meaning.
            p = particles_.back();
            particles_.pop_back();
            // The index stays, so the particle just moved into this slot is handled next.
            continue;
        }
        p.velocity.y -= fall;
        p.position = p.position + p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        float cycle = std::max(settings_.duration, 1e-3f);
        // The fraction carries over between frames: rate 10 and dt 0.25 add 2.5, which emits two
        // and keeps 0.5.
        pending_ += settings_.rate * dt;
        while (pending_ >= 1.0f) {
            emit();
            pending_ -= 1.0f;
        }
        cycleTime_ += dt;
        if (cycleTime_ >= cycle) {
            if (settings_.loop) {
                // Keeps the overshoot, so cycles don't drift; a dt spanning several cycles still
                // gives one burst.
                cycleTime_ = std::fmod(cycleTime_, cycle);
                for (int i = 0; i < settings_.burst; ++i) emit();
            } else {
                emitting_ = false;
            }
        }
    }
    draw();
}

void ParticleSystem::emit() {
    // A full system drops the birth silently; advance still takes it off pending_.
    if (particles_.size() >= static_cast<std::size_t>(std::max(settings_.maxParticles, 0))) return;
    Random& random = object().world().random();
    // Direction 90 with spread 60 gives 60 to 120 degrees.
    float degrees = settings_.direction + random.range(-0.5f, 0.5f) * settings_.spread;
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    Particle p;
    p.position = object().position().xy();
    p.velocity = Vec2{std::cos(radians), std::sin(radians)} * settings_.speed;
    p.color = mix(settings_.startColorA, settings_.startColorB, random.value());
    particles_.push_back(p);
}

Object* ParticleSystem::view(std::size_t index) {
    while (views_.size() <= index) {
        Object* made = object().world().createObject("Particle", &object());
        made->addComponent<SpriteRenderer>();
        views_.push_back(made->handle());
    }
    return views_[index].get();
}

void ParticleSystem::draw() {
    float z = object().position().z;
    Vec2 extent{1.0f, 1.0f};
    if (settings_.sprite) extent = settings_.sprite->localMax() - settings_.sprite->localMin();
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Object* v = view(i);
        if (!v) continue;
        if (!v->activeSelf()) v->setActive(true);
        v->setPosition({p.position.x, p.position.y, z});
        // A sprite 2 units wide with size 0.2 gets scale 0.1.
        float scale = extent.x > 0.0f ? settings_.size / extent.x : settings_.size;
        v->setLocalScale({scale, scale, 1.0f});
        auto* renderer = v->getComponent<SpriteRenderer>();
        if (renderer->sprite() != settings_.sprite) renderer->setSprite(settings_.sprite);
        Color c = p.color;
        float life = settings_.lifetime > 0.0f ? p.age / settings_.lifetime : 1.0f;
        // With endAlpha 0, a particle a quarter through its life keeps 0.75 of its start alpha.
        c.a *= 1.0f + (settings_.endAlpha - 1.0f) * life;
        renderer->setColor(c);
    }
    // Only views shown last time can need hiding: after 5 particles and now 3, views 3 and 4 go
    // inactive.
    for (std::size_t i = particles_.size(); i < shown_ && i < views_.size(); ++i) {
        if (Object* v = views_[i].get()) v->setActive(false);
    }
    shown_ = particles_.size();
}

}  // namespace host
