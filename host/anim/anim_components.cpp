/*
 * Turns template fields into Animator and ParticleSystem components. registerAnimationComponents
 * ties each template name to a setter that fills the component through a FieldReader. The Animator
 * setter reads states and their curves from nested struct lists; the ParticleSystem setter gathers
 * one settings value and hands it over whole.
 */
#include "host/anim/anim_components.hpp"

#include <algorithm>

#include "host/anim/animator.hpp"
#include "host/anim/particle_system.hpp"
#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "host/log.hpp"

namespace host::components {
namespace {

// {"path": "Arm/Hand", "property": "rotation", "keys": [t0, v0, t1, v1, ...], "sprites": [...]}
bool readCurve(const FieldReader& fields, AnimCurve& curve) {
    std::string property = fields.getString("property");
    auto channel = animChannelByName(property);
    if (!channel) {
        logWarning("template Animator: unknown property \"" + property + "\", curve skipped");
        return false;
    }
    curve.path = fields.getString("path");
    curve.channel = *channel;
    std::vector<float> keys = fields.getFloats("keys");
    // Keys come as pairs of time and value, so five numbers give two keys and the fifth is left
    // out.
    if (keys.size() % 2 != 0) logWarning("template Animator: odd number of key values, the last dropped");
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) curve.keys.push_back({keys[i], keys[i + 1]});
    // AnimCurve::sample uses a binary search and needs ascending times; the stable sort keeps keys
    // of equal time in template order, which decides the value after a jump.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    if (curve.channel == AnimChannel::Sprite) curve.sprites = fields.getSprites("sprites");
    return true;
}

// "states": [{"name", "length", "loop", "curves": [...]}], "defaultState": name.
void setAnimator(Animator& animator, const FieldReader& fields) {
    for (const FieldReader& stateFields : fields.getStructList("states")) {
        AnimState state;
        state.name = stateFields.getString("name");
        state.length = stateFields.getFloat("length", 0.0f);
        state.loop = stateFields.getBool("loop");
        for (const FieldReader& curveFields : stateFields.getStructList("curves")) {
            AnimCurve curve;
            if (readCurve(curveFields, curve)) state.curves.push_back(std::move(curve));
        }
        animator.addState(std::move(state));
    }
    // An unknown name is not refused here; Animator::reset then falls back to the first state.
    if (fields.has("defaultState")) animator.setDefaultState(fields.getString("defaultState"));
}

// The fields of ParticleSettings by the same names; "startColor" and "startColor2" are the two colours.
void setParticleSystem(ParticleSystem& system, const FieldReader& fields) {
    // Starts from the struct's defaults, not the system's current settings, so an absent field
    // goes back to its default.
    ParticleSettings s;
    s.loop = fields.getBool("loop", s.loop);
    s.duration = fields.getFloat("duration", s.duration);
    s.rate = fields.getFloat("rate", s.rate);
    s.burst = fields.getInt("burst", s.burst);
    s.lifetime = fields.getFloat("lifetime", s.lifetime);
    s.speed = fields.getFloat("speed", s.speed);
    s.direction = fields.getFloat("direction", s.direction);
    s.spread = fields.getFloat("spread", s.spread);
    s.size = fields.getFloat("size", s.size);
    s.gravity = fields.getFloat("gravity", s.gravity);
    s.startColorA = fields.getColor("startColor", s.startColorA);
    // Falls back to the startColor just read, so this must follow it; with only startColor given,
    // each particle starts in that one colour.
    s.startColorB = fields.getColor("startColor2", s.startColorA);
    s.endAlpha = fields.getFloat("endAlpha", s.endAlpha);
    s.maxParticles = fields.getInt("maxParticles", s.maxParticles);
    s.playOnStart = fields.getBool("playOnAwake", s.playOnStart);
    if (fields.has("sprite")) s.sprite = fields.getSprite("sprite");
    system.setSettings(std::move(s));
}

}  // namespace

void registerAnimationComponents() {
    // Both types are registered together, so finding the first stands for both.
    if (find("Animator")) return;
    registerType<Animator>("Animator", setAnimator);
    registerType<ParticleSystem>("ParticleSystem", setParticleSystem);
}

}  // namespace host::components
