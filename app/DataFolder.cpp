#include "app/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/PrivateFiles.h"

namespace {

std::filesystem::path HomeOf(const std::string& name) {
    if (name.empty()) {
        if (const char* home = std::getenv("HOME"); home && *home) return home;
    }
    const passwd* account = name.empty() ? getpwuid(getuid()) : getpwnam(name.c_str());
    return account && account->pw_dir ? std::filesystem::path(account->pw_dir) : std::filesystem::path();
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::filesystem::path& folder) {
    const std::string text = folder.string();
    std::filesystem::path resolved = folder;
    if (text.starts_with('~')) {
        const std::size_t slash = text.find('/');
        const std::filesystem::path home = HomeOf(text.substr(1, slash == std::string::npos ? slash : slash - 1));
        // An unknown account is left as written, as a shell leaves it.
        if (!home.empty()) resolved = slash == std::string::npos ? home : home / text.substr(slash + 1);
    }
    if (resolved.is_relative()) {
        std::error_code error;
        resolved = std::filesystem::absolute(resolved, error);
        Log::Warning("progress is kept in {}", resolved.string());
    }
    return resolved;
}

namespace {
constexpr const char* OtherOwner =
    "it belongs to another account, which could read and change the progress in it: make it yours with chown, or "
    "name another folder with --data-dir";
}  // namespace

FolderLock::FolderLock(const std::filesystem::path& path, Kind kind) {
    PrivateFiles::MakeFolders(path);
    // Whatever is done to the folder's name from here on, the checks and the lock are on the folder itself.
    folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        const int error = errno;
        struct stat status {};
        const bool there = stat(path.c_str(), &status) == 0;
        missing = !there;
        if (!there) {
            problem = "it cannot be made";
        } else if (error == ENOTDIR) {
            problem = "it is not a folder";
        } else if (error == EACCES && status.st_uid == geteuid()) {
            problem = fmt::format("it is closed even to its owner: open it with \"chmod u+rwx {}\"", path.string());
        } else if (error == EACCES) {
            problem = OtherOwner;
        } else {
            problem = fmt::format("it cannot be opened: {}", std::strerror(error));
        }
        return;
    }
    struct stat status {};
    if (fstat(folder, &status) != 0) {
        problem = fmt::format("it cannot be read: {}", std::strerror(errno));
        return;
    }
    if (status.st_uid != geteuid()) {
        problem = OtherOwner;
        return;
    }
    constexpr mode_t others = S_IRWXG | S_IRWXO;
    if (kind == Kind::Own && (status.st_mode & others) != 0) {
        // The base-directory rules ask for 0700, and earlier versions of the game did not.
        if (fchmod(folder, S_IRWXU) == 0) {
            Log::Warning("{} was open to others; it is now the player's alone", path.string());
        } else {
            problem = fmt::format("it is open to others and cannot be closed: {}", std::strerror(errno));
            return;
        }
    } else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        problem = fmt::format(
            "others can write in it, and so delete or change the progress in it: close it with "
            "\"chmod go-w {}\", or name another folder with --data-dir",
            path.string());
        return;
    }
    if (flock(folder, LOCK_EX | LOCK_NB) == 0) return;
    elsewhere = errno == EWOULDBLOCK;
    if (!elsewhere) problem = fmt::format("it cannot be locked: {}", std::strerror(errno));
}

FolderLock::~FolderLock() {
    if (folder >= 0) close(folder);
}
