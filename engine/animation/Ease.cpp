/*
 * Computes each easing curve from the "in" curve of its family. Eased settles the two ends and
 * Linear, then uses the order of the enum to split a value into family and kind, and mirrors the
 * "in" curve for the other kinds. The enum must therefore keep Linear first and its groups of
 * three.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace {

// Four pieces of one parabola. Each is lowest at `middle` / 2.75, where it equals `floor`, and
// they meet at height 1.
float Bounce(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * std::pow(t - middle / 2.75f, 2.f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" curve of a family; the other two are its reflections.
float EaseIn(Ease family, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.70158f;
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InBack:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * pi / 3);
        default:
            // Only InBounce gets here. Bounce is written as the "out" curve, so it is mirrored to
            // give the "in" one.
            return 1 - Bounce(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are fixed here because a formula may miss them: InExpo would give 2^-10 at 0, not
    // 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // OutQuad is 5: (5 - 1) % 3 gives kind 1, and 5 - 1 = 4 is InQuad, its family.
    const int kind = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - kind);
    if (kind == 0) return EaseIn(family, t);
    if (kind == 1) return 1 - EaseIn(family, 1 - t);
    // Each half runs the "in" curve at double speed and half height, the second one mirrored:
    // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}
