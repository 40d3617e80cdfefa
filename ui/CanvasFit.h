// How a panel's content meets a canvas of any width (the canvas is always 1334 units high).
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// A finger's width in canvas units: 0.6 world units.
constexpr float FingerWidth = 80;

struct FitRule {
    /// The content's own size, in design units.
    Vec2 design{750, 1334};
    /// Canvas units kept clear at each side: left, bottom, right, top.
    Rect insets{};
    /// The most it may grow on a roomy canvas.
    float grow = 1;
    /// The narrowest button, either way, in design units; none may be drawn narrower than a finger, even if the
    /// content then overflows.
    float narrowestButton = 0;
    /// Stretches the content's rectangle to the room's height, for content anchored to its top and bottom.
    bool fillHeight = false;
};

/// The content keeps its design size where it fits, shrinks to fit the room that the insets leave, grows up to `grow`
/// where there is more, and never goes below what keeps its narrowest button a finger wide.
float FitScale(Vec2 canvas, const FitRule& rule);
/// The content's rectangle at that scale, in design units.
Vec2 FitSize(Vec2 canvas, const FitRule& rule, float scale);
/// Where the content's middle goes, from the canvas's middle: the middle of the room.
Vec2 FitCentre(const FitRule& rule);

/// Lays its object, a child of a panel that covers the canvas, out by the rule: its layout rectangle becomes the
/// design size, centred in the room and scaled. Children anchor to its edges as on the design canvas.
class CanvasFit final : public Component {
public:
    void Bind(Fields& f) override;
    void OnCreate() override;
    int CreationPriority() const override { return -90; }

    /// The rule for the screen's class, before its buttons are counted.
    FitRule Rule() const;
    /// Lays out by another panel's rule, so that this one lines up with it; its own buttons still set the floor.
    void Apply(FitRule rule) const;
    /// The narrowest button below, either way, in the object's own units.
    float NarrowestButton() const;
    /// Whether the canvas is narrower than `tallBelow`, so that the content takes its tall design.
    bool IsTall() const;

private:
    Vec2 design{750, 1334};
    std::optional<Vec2> narrowDesign, wideDesign;
    /// For content that a tall phone would shrink to its width: a narrower design, which the panel lays out anew.
    std::optional<Vec2> tallDesign;
    float tallBelow = 0;
    Rect insets{};
    float grow = 1;
    bool fillHeight = false;
};
