#pragma once

#include "engine/scene/Component.h"

/// Makes its object a rectangle that covers the screen. All below it is drawn over the world, in hierarchy order, and
/// keeps the presses it takes from the level.
class Canvas final : public Component {
public:
    static constexpr float Width = 750;
    /// Art is drawn at this many canvas units to a world unit.
    static constexpr float UnitsPerSpriteUnit = 100;

    void OnCreate() override;
    int CreationPriority() const override { return -500; }
};
