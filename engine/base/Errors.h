#pragma once

#include <cerrno>
#include <filesystem>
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

/// After an open that failed: when the system has run out of open files, the file is not to blame, so this throws
/// std::system_error saying so instead.
inline void ThrowIfOutOfFiles(const std::filesystem::path& file) {
    if (errno != EMFILE && errno != ENFILE) return;
    throw std::system_error(errno, std::generic_category(),
                            "Cannot open " + file.string() + ": too many files are open at once");
}

/// A script used a dead handle or something that is not there. The engine logs it and abandons that one callback.
struct ScriptError : std::logic_error {
    using std::logic_error::logic_error;
};
