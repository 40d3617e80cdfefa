/*
 * Resolves a script's word to a point, first in the world and then in screen pixels. The object is
 * looked up on each call, so a `Place` follows it.
 */
#include "tools/play/Place.h"

#include <fmt/core.h>

#include "core/BaseLevel.h"
#include "engine/physics/Pick.h"
#include "tools/play/Script.h"

Place::Place(const Stage& stage, const std::string& word) : stage(stage), word(word) {
    // For '@' and '%' the mark is 0, which leaves `name` empty and the rest as the offset.
    // "Box+1.5,-2" splits at 3; with no '+' the offset stays zero.
    const auto mark = word.starts_with('@') || word.starts_with('%') ? 0 : word.find('+');
    name = word.substr(0, mark);
    if (mark != word.npos) offset = ParsePair(word.substr(mark + 1), ',');
}

std::optional<Vec2> Place::World() const {
    if (name.empty()) return word.starts_with('%') ? stage.Level()->Object().ToWorld(offset) : offset;
    const SceneObject object = Object();
    if (!object) return std::nullopt;
    return offset + PressPoint(object);
}

Vec2 Place::Pixels() const {
    const auto point = World();
    if (!point) throw Failure(fmt::format("expected an active \"{}\", found none", name));
    if (!Camera::View().Contains(*point)) {
        throw Failure(fmt::format("expected {} on the screen, found it at {:.2f},{:.2f}", word, point->x, point->y));
    }
    return Camera::WorldToScreen(*point);
}

Vec2 Place::PixelsToPress() const {
    const Vec2 pixels = Pixels();
    // A bare point names nothing that could be covered, so whatever lies there takes the press.
    if (name.empty()) return pixels;
    const PressTarget target = PressTargetAt(pixels);
    if (target.Covers(Object())) {
        throw Failure(fmt::format("expected to press {}, found it under \"{}\"", word, target.object.Name()));
    }
    return pixels;
}

bool Place::IsReachable() const try {
    PixelsToPress();
    return true;
} catch (const Failure&) {
    return false;
}
