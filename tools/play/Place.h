#pragma once

#include <string>

#include "tools/play/Stage.h"

/// Somewhere in the world that a script names: "Name", "Parent/Name", "Name+1.5,-2", "@1.5,-2" or "%1.5,-2".
class Place {
public:
    Place(const Stage& stage, const std::string& word);

    SceneObject Object() const { return name.empty() ? SceneObject{} : stage.Find(name); }
    /// None while the named object is not active.
    std::optional<Vec2> World() const;
    /// Screen pixels that a finger can reach; anything else is a Failure.
    Vec2 Pixels() const;
    /// Like Pixels, but also fails if something else on the canvas would take the press.
    Vec2 PixelsToPress() const;
    /// Whether PixelsToPress would succeed.
    bool IsReachable() const;

private:
    const Stage& stage;
    std::string word;
    std::string name;
    Vec2 offset{};
};
