#pragma once

#include <stdexcept>

/// A built-in resource is missing or malformed. The message names it.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A script used a dead handle or something that is not there. The engine logs it and abandons that one callback.
struct ScriptError : std::logic_error {
    using std::logic_error::logic_error;
};
