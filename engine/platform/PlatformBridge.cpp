/*
 * Answers calls made by class and method name from the device's language and the input's
 * acceleration. CallStatic hands out a Handle that holds just the class name, and Call chooses the
 * answer by that name. Whether the sensor is listening is kept in the bridge, so its handles share
 * it.
 */
#include "engine/platform/PlatformBridge.h"

#include <fmt/core.h>

#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace {

[[noreturn]] void NoSuchMethod(std::string_view className, std::string_view method) {
    throw ScriptError(fmt::format("the platform has no {}.{}", className, method));
}

}  // namespace

PlatformBridge::Value PlatformBridge::CallStatic(std::string_view className, std::string_view method) {
    if ((className == "Locale" && method == "getDefault") || (className == "SensorPlugin" && method == "getInstance")) {
        return Handle{std::string(className)};
    }
    NoSuchMethod(className, method);
}

PlatformBridge::Value PlatformBridge::Call(const Handle& object, std::string_view method, const Value& argument) {
    if (object.className == "Locale" && method == "getLanguage") return std::string(LanguageCode(device.Language()));
    if (object.className != "SensorPlugin") NoSuchMethod(object.className, method);

    // An argument that is not a string gives null here and counts as no accelerometer, without an
    // error.
    const auto* sensor = std::get_if<std::string>(&argument);
    const bool accelerometer = sensor && *sensor == "accelerometer";
    if (method == "getSensorValues") {
        const Vec3 a = Input::Acceleration();
        return listening && accelerometer ? std::vector{a.x, a.y, a.z} : std::vector<float>{};
    }
    if (method == "startSensorListening") {
        // Starting another sensor must not switch the accelerometer off, hence the "or".
        listening |= accelerometer;
    } else if (method == "terminate") {
        listening = false;
    } else if (method != "setSamplingPeriod") {  // The device is read every frame, which is often enough for any.
        NoSuchMethod(object.className, method);
    }
    return {};
}
