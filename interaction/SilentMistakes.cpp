/*
 * Searches a level's objects for two setups that would leave it unresponsive and describes the
 * first one found. Objects with clashing controllers are looked for first, then names that match
 * no object.
 */
#include "interaction/SilentMistakes.h"

#include <fmt/core.h>

#include <algorithm>

#include "interaction/BaseController.h"

namespace {

std::string KindOf(const BaseController& controller) {
    static const std::vector<std::pair<std::string_view, const char*>> kinds = {
        {"Clickable", "ClickController"},
        {"Holdable", "HoldController"},
        {"Moveable", "DragController"},
        {"Slideable", "SlideController"},
    };
    const auto kind = std::ranges::find(kinds, std::string_view(controller.Tag()), &decltype(kinds)::value_type::first);
    // A tag outside the table is still reported, by the tag itself.
    return kind == kinds.end() ? fmt::format("controller tagged {}", controller.Tag()) : kind->second;
}

std::optional<SilentMistake> TwoKinds(SceneObject object) {
    const BaseController* answers = nullptr;
    const BaseController* silent = nullptr;
    for (const auto& component : object.Components()) {
        const auto* controller = dynamic_cast<const BaseController*>(component.get());
        if (!controller) continue;
        // An object tagged "Clickable" with a click and a drag controller gives `answers` the
        // first and `silent` the second. Later ones of either sort are passed over, so the message
        // names one pair.
        if (object.Tag() == controller->Tag()) {
            if (!answers) answers = controller;
        } else if (!silent) {
            silent = controller;
        }
    }
    // Both are needed: if no controller matches the object's tag, or all of them do, nothing is
    // reported.
    if (!answers || !silent) return std::nullopt;
    return SilentMistake{object.Name(),
                         fmt::format("{} carries a {} and a {}, but only the {} can ever answer: a press goes to the "
                                     "controller whose tag the object bears ({}); give the other its own object",
                                     object.Name().empty() ? "an object" : object.Name(), KindOf(*answers),
                                     KindOf(*silent), KindOf(*answers), object.Tag())};
}

}  // namespace

std::optional<SilentMistake> FindSilentMistake(SceneObject level, const std::vector<std::string>& names) {
    const std::vector<SceneObject> objects = level.Subtree();
    for (const SceneObject object : objects) {
        if (auto mistake = TwoKinds(object)) return mistake;
    }
    for (const std::string& name : names) {
        // Names must match exactly, and one object that bears the name is enough.
        if (std::ranges::none_of(objects, [&](SceneObject object) { return object.Name() == name; })) {
            return SilentMistake{
                name, fmt::format("the level's code names \"{}\", but no object of the level is called that", name)};
        }
    }
    return std::nullopt;
}
