/*
 * Maps channel names from templates to channels and gives a curve's value at a time. A curve holds
 * its end values outside its keys; between keys it either steps or interpolates, depending on the
 * channel. Animator takes a state's length from effectiveLength and reads its curves through
 * sample.
 */
#include "host/anim/animation_state.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace host {
namespace {

constexpr std::array<std::pair<std::string_view, AnimChannel>, 12> kChannelNames{{
    {"position.x", AnimChannel::PositionX},
    {"position.y", AnimChannel::PositionY},
    {"position.z", AnimChannel::PositionZ},
    {"rotation", AnimChannel::Rotation},
    {"scale.x", AnimChannel::ScaleX},
    {"scale.y", AnimChannel::ScaleY},
    {"color.r", AnimChannel::ColorR},
    {"color.g", AnimChannel::ColorG},
    {"color.b", AnimChannel::ColorB},
    {"color.a", AnimChannel::ColorA},
    {"sprite", AnimChannel::Sprite},
    {"active", AnimChannel::Active},
}};

bool stepped(AnimChannel channel) {
    return channel == AnimChannel::Sprite || channel == AnimChannel::Active;
}

}  // namespace

std::optional<AnimChannel> animChannelByName(std::string_view name) {
    for (const auto& [text, channel] : kChannelNames) {
        if (text == name) return channel;
    }
    return std::nullopt;
}

bool AnimCurve::sample(float time, float& value) const {
    if (keys.empty()) return false;
    if (time <= keys.front().time) {
        value = keys.front().value;
        return true;
    }
    if (time >= keys.back().time) {
        value = keys.back().value;
        return true;
    }
    // Finds the first key strictly after time; the end checks above make sure that it and a key
    // before it exist. Among inner keys of equal time the last one becomes a.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimKey& key) { return t < key.time; });
    const AnimKey& b = *next;
    const AnimKey& a = *(next - 1);
    if (stepped(channel) || b.time <= a.time) {
        value = a.value;
    } else {
        // Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
        value = a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
    }
    return true;
}

// The result is above zero, so Animator can divide by it and use it in fmod: length 0 with curves
// ending at 1.5 and 2 gives 2.
float AnimState::effectiveLength() const {
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const AnimCurve& curve : curves) {
        if (!curve.keys.empty()) last = std::max(last, curve.keys.back().time);
    }
    return last > 0.0f ? last : 1.0f;
}

}  // namespace host
