#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

/// A built-in resource is missing or malformed. The message names it; `file` is that file, where one is to blame.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
    ResourceError(std::filesystem::path file, const std::string& message)
        : std::runtime_error(message), file(std::move(file)) {}

    std::filesystem::path file;
};

/// What to say when an open failed with `error` because the system has run out of open files, or nothing: then the
/// file is not to blame.
inline std::optional<std::string> OutOfFiles(const std::filesystem::path& file, int error = errno) {
    if (error != EMFILE && error != ENFILE) return std::nullopt;
    return "Cannot open " + file.string() + ": too many files are open at once";
}

/// Throws std::system_error with OutOfFiles's message, if it has one.
inline void ThrowIfOutOfFiles(const std::filesystem::path& file, int error = errno) {
    if (const auto message = OutOfFiles(file, error)) throw std::system_error(error, std::generic_category(), *message);
}

/// A script used a dead handle or something that is not there. The engine logs it and abandons that one callback.
struct ScriptError : std::logic_error {
    using std::logic_error::logic_error;
};
