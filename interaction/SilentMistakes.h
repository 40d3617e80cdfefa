#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// A mistake in a level that nothing would otherwise show: the level simply never answers. Found as it starts:
/// - an object that carries controllers of two kinds: the dispatcher hands a press only to the controller whose tag
///   the object bears, so the other never answers;
/// - a name that the level's code gives (`names`, such as a gesture's target) that no object of the level bears.
/// Returns the object or name at fault, with what is wrong, or none.
struct SilentMistake {
    std::string object;  ///< The name that the template gives the object at fault, or the name that names nothing.
    std::string text;
};
std::optional<SilentMistake> FindSilentMistake(SceneObject level, const std::vector<std::string>& names);
