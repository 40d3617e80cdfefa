/*
 * Fits a panel's content to the canvas when the component is created, or again when another panel
 * passes in its own rule. The bound fields and the screen's class make the rule, the buttons below
 * the object set the lower limit of the scale, and the free functions turn both into scale, size
 * and centre. The scale must come first, because the size is divided by it.
 */
#include "ui/CanvasFit.h"

#include <algorithm>
#include <cmath>

#include "core/ScreenManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(CanvasFit);

float FitScale(Vec2 canvas, const FitRule& rule) {
    const Vec2 room = canvas - rule.insets.min - rule.insets.max;
    // On a canvas 600 wide, the default design without insets gives min(1, 600/750, 1) = 0.8. A
    // narrowest button of 120 units asks for 80/120 = 0.67 and changes nothing; one of 80 units
    // asks for 1, which wins although the content then overflows.
    const float fits = std::min({rule.grow, room.x / rule.design.x, room.y / rule.design.y});
    if (rule.narrowestButton <= 0) return fits;
    return std::max(fits, FingerWidth / rule.narrowestButton);
}

Vec2 FitSize(Vec2 canvas, const FitRule& rule, float scale) {
    if (!rule.fillHeight) return rule.design;
    const float room = canvas.y - rule.insets.min.y - rule.insets.max.y;
    // The object is scaled afterwards, so the room is divided by the scale first: 1334 at scale
    // 0.8 needs a rectangle 1667.5 high.
    return {rule.design.x, std::max(rule.design.y, room / scale)};
}

Vec2 FitCentre(const FitRule& rule) { return (rule.insets.min - rule.insets.max) / 2.f; }

void CanvasFit::Bind(Fields& f) {
    f("design", design);
    f("narrowDesign", narrowDesign);
    f("wideDesign", wideDesign);
    f("tallDesign", tallDesign);
    f("tallBelow", tallBelow);
    f("insets", insets);
    f("grow", grow);
    f("fillHeight", fillHeight);
}

void CanvasFit::OnCreate() { Apply(Rule()); }

FitRule CanvasFit::Rule() const {
    FitRule rule{.design = design, .insets = insets, .grow = grow, .fillHeight = fillHeight};
    const ScreenType screen = ScreenManager::Instance->screenType;
    if (screen == ScreenType::Narrow && narrowDesign) rule.design = *narrowDesign;
    if (screen == ScreenType::Wide && wideDesign) rule.design = *wideDesign;
    // Tested last, so the tall design wins over the narrow or wide one.
    if (IsTall()) rule.design = *tallDesign;
    return rule;
}

bool CanvasFit::IsTall() const { return tallDesign && Canvas::Width() < tallBelow; }

void CanvasFit::Apply(FitRule rule) const {
    rule.narrowestButton = NarrowestButton();
    const Vec2 canvas{Canvas::Width(), Canvas::Height};
    const float scale = FitScale(canvas, rule);
    Object().SetSize(FitSize(canvas, rule, scale));
    Object().SetAnchoredPosition(FitCentre(rule));
    Object().SetScale(scale);
}

float CanvasFit::NarrowestButton() const {
    float narrowest = 0;
    for (const auto& button : Object().GetAll<Button>()) {
        // A finger needs the room both ways.
        Vec2 size = button->Object().LocalRect().Size();
        // Stops below this object, whose own scale is what is being worked out. A 100-unit button
        // under a parent scaled by 0.5 counts as 50.
        for (SceneObject at = button->Object(); at && at != Object(); at = at.Parent()) size *= glm::abs(at.Scale());
        const float width = std::min(size.x, size.y);
        if (width > 0 && (narrowest == 0 || width < narrowest)) narrowest = width;
    }
    return narrowest;
}
