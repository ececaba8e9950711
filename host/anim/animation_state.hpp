#pragma once
// The keyframed states an Animator plays: per target object and channel, a list of keys over time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Sprite;

// What a curve drives. Sprite and Active hold their key's value until the next key; the others are
// interpolated linearly. Positions, rotation and scale are local; colours go to the SpriteRenderer.
enum class AnimChannel : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    Rotation,
    ScaleX,
    ScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Sprite,
    Active,
};

// The channel named as templates write it ("position.x", "rotation", "color.a", "sprite", "active" ...).
std::optional<AnimChannel> animChannelByName(std::string_view name);

struct AnimKey {
    float time = 0.0f;
    // For Sprite, an index into the curve's sprites (negative or out of range shows none); for Active,
    // at least 0.5 means active.
    float value = 0.0f;
};

struct AnimCurve {
    // The target below the animator's object by slash path of names; empty for the object itself.
    std::string path;
    AnimChannel channel = AnimChannel::PositionX;
    // In ascending time.
    std::vector<AnimKey> keys;
    std::vector<std::shared_ptr<Sprite>> sprites;

    // The value at a time (the first key's before it, the last key's after it); false without keys.
    bool sample(float time, float& value) const;
};

struct AnimState {
    std::string name;
    // Seconds of one pass; 0 takes the last key's time, and a state without keys counts as 1 s long.
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimCurve> curves;

    float effectiveLength() const;
};

}  // namespace host
