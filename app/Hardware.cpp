/*
 * Opens the first accelerometer at construction but puts off the vibrator until `Vibrate` is first
 * called. Either may be missing: gravity then reads as upright, and vibrating does nothing.
 */
#include "app/Hardware.h"

Hardware::Hardware() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(i));
        }
    }
}

void Hardware::FindVibrator() {
    // Set before the search, so that a failed one is not repeated at each press.
    vibratorSought = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && !vibrator; ++i) {
        vibrator.reset(SDL_HapticOpen(i));
        // A device that opens but cannot rumble is closed again, and the loop tries the next.
        if (vibrator && SDL_HapticRumbleInit(vibrator.get()) != 0) vibrator.reset();
    }
}

Vec3 Hardware::Gravity() const {
    float push[3];
    if (!accelerometer || SDL_SensorGetData(accelerometer.get(), push, 3) != 0) return {0, -1, 0};
    // The sensor feels the hand pushing up.
    return -Vec3{push[0], push[1], push[2]} / SDL_STANDARD_GRAVITY;
}

void Hardware::Vibrate(float strength, float seconds) {
    if (!vibratorSought) FindVibrator();
    if (vibrator) SDL_HapticRumblePlay(vibrator.get(), strength, static_cast<Uint32>(seconds * 1000));
}
