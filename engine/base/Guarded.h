#pragma once

#include <exception>

#include "engine/base/Log.h"

/// Runs a script's callback. If it throws, the error is logged and the game goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}
