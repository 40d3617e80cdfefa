#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

/// A file open for reading that is sure to be a regular file. Opening anything else could wait for ever, as a fifo
/// does until someone writes to it, or read without end, as a device does; the open itself never waits.
class RegularFile {
public:
    enum class Links { Follow, Refuse };

    explicit RegularFile(const std::filesystem::path& path, Links links = Links::Follow);
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    /// The errno of a failed open (ELOOP for a refused link), or 0 if it failed because it is not a regular file.
    int Error() const { return error; }
    /// Why it is not open, as "it is not a regular file"; empty when it is.
    std::string Problem() const;
    /// A name under which the same file opens again, for libraries that take only a name: whatever takes its place
    /// meanwhile is not opened.
    std::string Reopenable() const;
    /// Hands the descriptor over, to be closed by the caller.
    int Release() { return std::exchange(descriptor, -1); }
    /// The whole file, or none if it cannot be read.
    std::optional<std::string> ReadAll() const;

private:
    int descriptor = -1;
    int error = 0;
};
