#pragma once
// Easing curves of tweens: progress 0..1 in, eased progress out (0 at 0 and 1 at 1 for every curve).

namespace host {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack
};

// The eased value of `t`, which is clamped to 0..1 first.
float applyEase(Ease ease, float t);

}  // namespace host
