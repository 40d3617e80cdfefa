#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// What one screen shape does to a level's root: `0.8f`, `{0.8f, {0, 1}}` or `Fit::At({0, 1})`.
struct Fit {
    Fit() = default;
    Fit(float scale) : scale(scale) {}
    Fit(float scale, Vec2 position) : scale(scale), position(position) {}
    static Fit At(Vec2 position) {
        Fit fit;
        fit.position = position;
        return fit;
    }

    std::optional<float> scale;
    std::optional<Vec2> position;
};

struct ScreenFits {
    Fit normal{};
    Fit narrow{};
    Fit wide{};
    Fit samsung{};  ///< Applied after `narrow`.
    /// For a level that reaches the sides: on a phone taller than the rows are made for, it shrinks further, to the
    /// width it has there.
    bool keepWidth = false;
    /// With `keepWidth`, how far from the middle the level reaches once fitted, in world units, where that is short of
    /// the 7:3 sides: it shrinks only once the screen is narrower than that, so that its small things stay a finger.
    float reach = 0;
};

/// The tallest phone and the widest tablet, height over width, that the rows are made for.
constexpr float TallestFittedRatio = 7.f / 3;
constexpr float WidestFittedRatio = 2208.f / 1768;

/// How much a level that reaches `reach` world units from the middle (by default the 7:3 sides) shrinks to keep its
/// width on a phone taller than the rows are made for; 1 on every other screen.
float TallPhoneShrink(float reach = 0);
/// What a swipe of a pixel on a phone 750 wide comes to here: less on a screen with fewer pixels, never more.
float SwipePixel();

/// What the side-view levels do on a screen that is only just narrow.
inline const Fit HeroSamsungFit{0.87f, {0, -0.69f}};

/// Fits a level to the screen's shape, in its creation step.
void ScreenFit(const Component& level, const ScreenFits& fits);
