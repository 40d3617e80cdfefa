#pragma once

#include "engine/scene/Component.h"

/// Marks a thing that is meant to reach past the screen's edges, such as one that waits off-screen to be brought in.
/// The layout check lets it; the paper, the game's buttons and the banner must still leave it clear, unless it is a
/// surface that takes a gesture anywhere on it, such as a backdrop to swipe across.
class Offstage final : public Component {
public:
    bool surface = false;

    void Bind(Fields& f) override;
};

/// Marks a thing that its neighbours leave no room to be a finger wide, such as one matchstick of a sum; the layout
/// check lets it be smaller. The player must aim, so keep it rare.
class Crowded final : public Component {};

/// Marks a part of a pressed thing's picture that no finger aims at, such as the wind that a fan blows: the layout
/// check leaves it out of the thing's picture. It must take no press of its own, or a finger would find it there.
class Unaimed final : public Component {};
