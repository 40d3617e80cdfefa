// What any script may ask of the running engine.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/storage/SettingsStore.h"

class SceneObject;

constexpr int FramesPerSecond = 60;
constexpr int PhysicsStepsPerSecond = 50;
constexpr float FrameTime = 1.f / FramesPerSecond;
constexpr float PhysicsStepTime = 1.f / PhysicsStepsPerSecond;

/// Seconds of game time since the start.
float GameTime();
SettingsStore& Stored();
/// The object above all others.
SceneObject SceneRoot();

namespace Screen {
/// In pixels.
Vec2 Size();
}  // namespace Screen

namespace Camera {
constexpr float Height = 10;
Vec2 ScreenToWorld(Vec2 pixels);
Vec2 WorldToScreen(Vec2 point);
/// The part of the world that the screen shows.
Rect View();
}  // namespace Camera

namespace Random {
/// `end` itself never comes.
int Range(int first, int end);
float Range(float low, float high);
}  // namespace Random

namespace Phone {
struct TimeOfDay {
    int hour = 0;  ///< 0 to 23.
    int minute = 0;
    int Hour12() const { return (hour + 11) % 12 + 1; }
};
TimeOfDay Clock();
/// The local clock, for measuring intervals.
long long Milliseconds();
DeviceLanguage Language();
std::string Model();
/// The plain buzz, which no setting switches off.
void Vibrate();
}  // namespace Phone
