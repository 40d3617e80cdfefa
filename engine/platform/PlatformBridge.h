#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Device;

/// Calls into the phone's own classes by name. Here the device answers for the two that the game knows: "Locale" and
/// "SensorPlugin".
class PlatformBridge {
public:
    /// An object on the platform's side.
    struct Handle {
        std::string className;
    };
    using Value = std::variant<std::monostate, int, std::string, std::vector<float>, Handle>;

    explicit PlatformBridge(const Device& device) : device(device) {}

    /// Both throw ScriptError for a method that does not exist.
    Value CallStatic(std::string_view className, std::string_view method);
    Value Call(const Handle& object, std::string_view method, const Value& argument = {});

private:
    const Device& device;
    bool listening = false;
};
