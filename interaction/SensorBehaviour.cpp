/*
 * Starts the accelerometer through the platform bridge, asks it for values on each update without
 * using the answer here, and terminates the plugin on quit.
 */
#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Templates.h"

namespace {

/// Keeps the phone's accelerometer awake. Levels read the tilt from Input.
class SensorBehaviour final : public Component {
    static PlatformBridge& Bridge() { return Engine::Current().bridge; }

    void OnStart() override {
        plugin = std::get<PlatformBridge::Handle>(Bridge().CallStatic("SensorPlugin", "getInstance"));
        Bridge().Call(*plugin, "setSamplingPeriod", 100'000);
        Bridge().Call(*plugin, "startSensorListening", "accelerometer");
    }

    void OnUpdate(float) override {
        if (plugin) Bridge().Call(*plugin, "getSensorValues", "accelerometer");
    }

    void OnQuit() override {
        if (plugin) Bridge().Call(*plugin, "terminate");
        // Without the handle, OnUpdate makes no further calls to the plugin.
        plugin.reset();
    }

    std::optional<PlatformBridge::Handle> plugin;
};

REGISTER_COMPONENT(SensorBehaviour);

}  // namespace
