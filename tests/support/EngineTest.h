#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "tests/support/Probe.h"
#include "tests/support/TempFolder.h"
#include "tools/play/ScriptedDevice.h"

using Lines = std::vector<std::string>;

/// A bare engine on a scripted device. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Builds `content` below a new object named "Root", in place of the one before.
    void Load(const std::string& content);
    /// Builds one more <Object> below the root.
    SceneObject Add(const std::string& object) const;
    SceneObject The(std::string_view name) const { return root.Child(name); }

    void Frames(int count);
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * FramesPerSecond))); }

    // Each takes one frame. Places are in the world.
    void Press(Vec2 at, int finger = 0);
    void Move(Vec2 to, int finger = 0);
    void Lift(int finger = 0);
    void Tap(Vec2 at);

    /// What was heard since the last call, keeping only the lines that hold `word`.
    Lines Heard(std::string_view word = "");
    Lines Errors() { return std::exchange(errors, {}); }

    ScriptedDevice device;
    TempFolder folder;
    Engine engine{device, {.dataFolder = folder.path}};
    SceneObject root;
    /// The probes write "Name Step" or "Name Step Other" here.
    Lines heard;
    /// Runs inside the probe's step that writes the line, the first time only.
    std::map<std::string, std::function<void()>> on;

private:
    Lines errors;
};

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float within = 1e-3f);
