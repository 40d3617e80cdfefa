#pragma once

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "tools/play/Stage.h"

/// A level made of a few lines of template, and one finger that moves in world units.
class FingerTest : public testing::Test {
protected:
    /// Level9's script reacts to nothing but taps on its vehicles, so it can host anything.
    void Load(const std::string& content) {
        stage.ReplaceResource("Level/Level9.xml", "<Object name='Root'><Level9/>" + content + "</Object>");
        stage.StartAtLevel("Level9");
        stage.Launch();
        stage.Run(1);
    }

    void Press(Vec2 at) {
        finger = at;
        stage.device.Press(0, Camera::WorldToScreen(at));
        stage.Run(0.1f);
    }

    /// Goes there in equal steps, one a frame, and rests.
    void Move(Vec2 to, int steps = 30) {
        for (; steps > 0; --steps) {
            finger += (to - finger) / static_cast<float>(steps);
            stage.device.Move(0, Camera::WorldToScreen(finger));
            stage.Frame();
        }
        stage.Run(0.3f);
    }

    void Lift() {
        stage.device.Lift(0);
        stage.Run(0.1f);
    }

    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        Move(to);
        Lift();
    }

    testing::AssertionResult IsAt(std::string_view name, Vec2 expected, float within = 0.03f) const {
        const Vec2 at = stage.Find(name).Position();
        if (Distance(at, expected) <= within) return testing::AssertionSuccess();
        return testing::AssertionFailure() << name << " is at " << at.x << ", " << at.y;
    }

    Stage stage;
    Vec2 finger{};
};
