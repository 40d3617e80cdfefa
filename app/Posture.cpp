#include "app/Posture.h"

#include <glm/common.hpp>

namespace {

constexpr float TiltFrames = 24;
constexpr float TurnFrames = 30;
constexpr float FeltTiltDegrees = 60;
// Less than is felt, because the picture shrinks to stay inside the window.
constexpr float ShownTiltDegrees = 7;
// A phone lying flat or on its side keeps the orientation it had.
constexpr float OrientationThreshold = 0.6f;

float Approach(float from, float to, float step) { return std::clamp(to, from - step, from + step); }

}  // namespace

void Posture::Step(int lean, Vec3 gravity) {
    tilt = Approach(tilt, static_cast<float>(lean), 1 / TiltFrames);
    turn = Approach(turn, flipped ? 1 : 0, 1 / TurnFrames);

    // Seen from the phone, gravity turns the other way.
    const Affine felt = Affine::Rigid({}, tilt * FeltTiltDegrees - TurnDegrees());
    acceleration = Vec3(felt.Vector(Vec2(gravity)), gravity.z);
    if (acceleration.y > OrientationThreshold) orientation = DeviceOrientation::PortraitUpsideDown;
    if (acceleration.y < -OrientationThreshold) orientation = DeviceOrientation::Portrait;
}

float Posture::Degrees() const { return TurnDegrees() - tilt * ShownTiltDegrees; }

float Posture::TurnDegrees() const { return 180 * glm::smoothstep(0.f, 1.f, turn); }
