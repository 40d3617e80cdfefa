#pragma once

#include "engine/platform/Device.h"

/// How the phone is held: the keys' tilt and flip, on top of what a real accelerometer says.
class Posture {
public:
    /// Starts turning upside down, or back.
    void Flip() { flipped = !flipped; }
    /// One frame. `lean` is -1 for left, 1 for right or 0; `gravity` is the sensor's reading in g.
    void Step(int lean, Vec3 gravity);

    Vec3 Acceleration() const { return acceleration; }
    DeviceOrientation Orientation() const { return orientation; }
    /// How far the picture is turned, anticlockwise.
    float Degrees() const;

private:
    float TurnDegrees() const;

    bool flipped = false;
    float turn = 0;  ///< 0 to 1.
    float tilt = 0;  ///< -1 to 1.
    Vec3 acceleration{0, -1, 0};
    DeviceOrientation orientation = DeviceOrientation::Portrait;
};
