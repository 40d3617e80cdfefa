#include "app/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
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

/// A process that holds a lock on the folder, as the kernel lists it.
struct Holder {
    long process = 0;
    uid_t account = 0;
    std::string program;
};

std::string FirstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::optional<Holder> HolderOf(const struct stat& folder) {
    std::ifstream locks("/proc/locks");
    // As "1: FLOCK  ADVISORY  WRITE 5118 fe:00:10956531 0 EOF"; a waiter's line has "->" before FLOCK.
    long process = 0;
    bool sameDevice = false;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string number, type, advisory, access, file;
        long pid = 0;
        if (!(in >> number >> type >> advisory >> access >> pid >> file) || type != "FLOCK") continue;
        unsigned high = 0;
        unsigned low = 0;
        unsigned long inode = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%lu", &high, &low, &inode) != 3 || inode != folder.st_ino) continue;
        // Some file systems, such as btrfs, give stat another device than the list.
        const bool device = high == major(folder.st_dev) && low == minor(folder.st_dev);
        if (process == 0 || (device && !sameDevice)) {
            process = pid;
            sameDevice = device;
        }
    }
    // A holder outside this process namespace is listed as 0, and one that has quit since is not found.
    if (process <= 0) return std::nullopt;
    const std::string proc = fmt::format("/proc/{}/", process);
    Holder holder{.process = process, .program = FirstLine(proc + "comm")};
    std::ifstream status(proc + "status");
    bool found = false;
    for (std::string line; !found && std::getline(status, line);) {
        // "Uid:" then the real, effective, saved and file system accounts.
        std::istringstream in(line);
        std::string field;
        uid_t real = 0;
        found = in >> field >> real >> holder.account && field == "Uid:";
    }
    if (!found || holder.program.empty()) return std::nullopt;
    return holder;
}

/// What holds a lock that the game cannot take, or empty where that is a copy of the game: another account's
/// process never is, as the game locks no folder but the player's own.
std::string NoGame(const Holder& holder, const std::filesystem::path& path) {
    if (holder.account != geteuid()) {
        const passwd* account = getpwuid(holder.account);
        return fmt::format(
            "{} (process {}) of the account {} holds it locked: close the folder to other accounts with \"chmod 700 "
            "{}\" and end that process, or name another folder with --data-dir",
            holder.program, holder.process, account ? account->pw_name : std::to_string(holder.account), path.string());
    }
    // A copy of the game goes by its name.
    if (holder.program == FirstLine("/proc/self/comm")) return "";
    return fmt::format("{} (process {}) holds it locked: end that process, or name another folder with --data-dir",
                       holder.program, holder.process);
}

bool IsLink(const std::filesystem::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& path, Kind kind) : path(path), kind(kind) {
    PrivateFiles::MakeFolders(path);
    // Whatever is done to the folder's name from here on, the checks and the lock are on the folder itself. Only a
    // folder opened without following a link is the game's own to change.
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    folder = open(path.c_str(), flags | O_NOFOLLOW);
    int error = errno;
    const bool link = folder < 0 && IsLink(path);
    if (link) {
        folder = open(path.c_str(), flags);
        error = errno;
    }
    if (folder < 0) {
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
    std::error_code ignored;
    const std::string target = link ? std::filesystem::canonical(path, ignored).string() : "";
    const std::string through = link ? fmt::format("it is a link to {}, and ", target) : "";
    struct stat status {};
    if (fstat(folder, &status) != 0) {
        problem = fmt::format("{}it cannot be read: {}", through, std::strerror(errno));
        return;
    }
    if (status.st_uid != geteuid()) {
        problem = through + OtherOwner;
        return;
    }
    constexpr mode_t others = S_IRWXG | S_IRWXO;
    if (kind == Kind::Own && (status.st_mode & others) != 0) {
        // Whatever else the link leads to may be shared on purpose, such as a folder of everyone's.
        if (link) {
            problem = fmt::format(
                "{}others can open it, and the game closes only a folder of its own: close it with \"chmod 700 "
                "{}\" if it is yours alone, or name another folder with --data-dir",
                through, target);
            return;
        }
        // The base-directory rules ask for 0700, and earlier versions of the game did not.
        if (fchmod(folder, S_IRWXU) == 0) {
            Log::Warning("{} was open to others; it is now the player's alone", path.string());
        } else {
            problem = fmt::format("it is open to others and cannot be closed: {}", std::strerror(errno));
            return;
        }
    } else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        problem = fmt::format(
            "{}others can write in it, and so delete or change the progress in it: close it with "
            "\"chmod go-w {}\", or name another folder with --data-dir",
            through, path.string());
        return;
    }
    if (flock(folder, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) {
        problem = fmt::format("{}it cannot be locked: {}", through, std::strerror(errno));
        return;
    }
    // Another account can lock a folder that it may read, so the lock alone does not say that a game holds it.
    const auto holder = HolderOf(status);
    if (holder) problem = NoGame(*holder, path);
    if (!problem.empty()) problem = through + problem;
    elsewhere = problem.empty();
}

FolderLock::~FolderLock() {
    if (folder >= 0) close(folder);
}

std::string FolderLock::Keep() {
    struct stat held {};
    struct stat now {};
    if (folder >= 0 && fstat(folder, &held) == 0 && stat(path.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
        held.st_ino == now.st_ino) {
        return "";
    }
    FolderLock fresh(path, kind);
    if (fresh.HeldElsewhere()) {
        return fmt::format(
            "{} was deleted or moved while the game ran, and another copy of the game holds the one "
            "that stands there now",
            path.string());
    }
    if (!fresh.Problem().empty()) return fresh.Problem();
    if (folder >= 0)
        Log::Warning("{} was deleted or moved while the game ran; what it held is saved again there", path.string());
    std::swap(folder, fresh.folder);
    return "";
}
