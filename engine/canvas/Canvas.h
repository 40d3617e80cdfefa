#pragma once

#include "engine/scene/Component.h"

/// Makes its object a rectangle that covers the screen. All below it is drawn over the world, in hierarchy order, and
/// keeps the presses it takes from the level.
class Canvas final : public Component {
public:
    /// The canvas is this tall on every screen, so that its buttons keep one size against the world (10 units high);
    /// its width follows the screen's shape.
    static constexpr float Height = 1334;
    static float Width();
    /// Art is drawn at this many canvas units to a world unit.
    static constexpr float UnitsPerSpriteUnit = 100;

    void OnCreate() override;
    int CreationPriority() const override { return -500; }
};
