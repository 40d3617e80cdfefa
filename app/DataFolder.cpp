#include "app/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

FolderLock::FolderLock(const std::filesystem::path& folder) {
    PrivateFiles::MakeFolders(folder);
    file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) elsewhere = errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (file >= 0) close(file);
}
