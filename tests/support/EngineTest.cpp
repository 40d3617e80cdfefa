/*
 * Drives a bare engine frame by frame and records what its probes and the log say. The constructor
 * hooks two shared callbacks, the log and the probe listener, and the destructor unhooks them
 * before the lists they write to are destroyed.
 */
#include "tests/support/EngineTest.h"

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

EngineTest::EngineTest() {
    Log::Divert([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    Probe::listener = [this](Probe& probe, std::string_view step, SceneObject other) {
        const std::string line = fmt::format("{} {}{}", probe.Object().Name(), step, other ? " " + other.Name() : "");
        heard.push_back(line);
        // extract removes the action before it runs, so an action that causes the same line again
        // does not start itself, and it may register a new one under that line.
        if (const auto action = on.extract(line)) action.mapped()();
    };
}

EngineTest::~EngineTest() {
    EXPECT_EQ(errors, Lines{});
    Probe::listener = {};
    Log::Divert({});
}

void EngineTest::Load(const std::string& content) {
    if (root) root.Destroy();
    // The old objects are swept before the list is cleared, so their last steps are not heard as
    // part of the new content.
    engine.scene.Sweep();
    heard.clear();
    root = Instantiate(XmlFile("test", "<Object name='Root'>" + content + "</Object>"), SceneRoot());
}

SceneObject EngineTest::Add(const std::string& object) const { return Instantiate(XmlFile("test", object), root); }

void EngineTest::Frames(int count) {
    for (; count > 0; --count) engine.Frame();
}

void EngineTest::Press(Vec2 at, int finger) {
    device.Press(finger, Camera::WorldToScreen(at));
    engine.Frame();
}

void EngineTest::Move(Vec2 to, int finger) {
    device.Move(finger, Camera::WorldToScreen(to));
    engine.Frame();
}

void EngineTest::Lift(int finger) {
    device.Lift(finger);
    engine.Frame();
}

// Takes two frames, one for the press and one for the lift.
void EngineTest::Tap(Vec2 at) {
    Press(at);
    Lift();
}

Lines EngineTest::Heard(std::string_view word) {
    // Lines without the word are dropped too, so a later call with another word will not find
    // them.
    Lines lines = std::exchange(heard, {});
    std::erase_if(lines, [&](const std::string& line) { return line.find(word) == line.npos; });
    return lines;
}

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float within) {
    if (Distance(actual, expected) <= within) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{},{} is not {},{}", actual.x, actual.y, expected.x, expected.y);
}
