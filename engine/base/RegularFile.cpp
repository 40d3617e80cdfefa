/*
 * Opens a path without waiting, keeps the descriptor only if it turns out to be a regular file,
 * and reads it by position. A failed open leaves the descriptor at -1, which the other methods and
 * the destructor take to mean that nothing is held. The object owns the descriptor until Release
 * or a move takes it.
 */
#include "engine/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

RegularFile::RegularFile(const std::filesystem::path& path, Links links) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int opened = open(path.c_str(), flags);
    if (opened < 0) {
        error = errno;
        return;
    }
    // Asking the open descriptor, not the path, means that the file checked is the file read.
    struct stat status {};
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(opened);
        return;
    }
    // Not waiting mattered only for the open, so the flag is cleared for later readers.
    fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    descriptor = opened;
}

// The source is left with -1, so that only one of the two closes the descriptor.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), error(other.error) {}

RegularFile::~RegularFile() {
    if (descriptor >= 0) close(descriptor);
}

std::string RegularFile::Problem() const {
    if (IsOpen()) return "";
    // O_NOFOLLOW says that a link stands there as ELOOP.
    if (error == ELOOP) return "it is a link, which is not followed";
    return error == 0 ? "it is not a regular file" : std::strerror(error);
}

std::string RegularFile::Reopenable() const { return "/proc/self/fd/" + std::to_string(descriptor); }

std::optional<std::string> RegularFile::ReadAll() const {
    if (!IsOpen()) return std::nullopt;
    std::string text;
    char buffer[65536];
    for (off_t at = 0;;) {
        // An explicit offset leaves the descriptor's own position alone, so a second call reads
        // from the start again.
        const ssize_t got = pread(descriptor, buffer, sizeof buffer, at);
        if (got == 0) return text;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}
