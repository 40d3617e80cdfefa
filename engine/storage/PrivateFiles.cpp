/*
 * Makes, mends and renames files and folders by system calls, with failure shown in the returned
 * value or not at all. Types and modes are looked up with lstat, which sees a link itself and not
 * its target.
 */
#include "engine/storage/PrivateFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace PrivateFiles {

bool MakeFolders(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return !folder.empty();
    // Parents come first: for "a/b" it makes "a", then "b". The climb ends at a folder that
    // exists, at the root or at an empty path.
    if (folder.has_relative_path() && folder.parent_path() != folder) MakeFolders(folder.parent_path());
    mkdir(folder.c_str(), S_IRWXU);
    // The result of mkdir is ignored, so a folder that something else made meanwhile counts too.
    return std::filesystem::is_directory(folder, error);
}

void MakeFile(const std::filesystem::path& file) {
    // With O_EXCL a link there is not followed.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) close(made);
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) return;
    const bool shared = (status.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    const bool closedToOwner = (status.st_mode & S_IRUSR) == 0;
    if (shared || closedToOwner) {
        // 0644 becomes 0600 and 0755 becomes 0700; 0200, which its owner cannot read, becomes
        // 0600.
        chmod(file.c_str(), closedToOwner ? S_IRUSR | S_IWUSR : status.st_mode & S_IRWXU);
    }
}

bool IsOdd(const std::filesystem::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::optional<std::string> SetAside(const std::filesystem::path& file) {
    std::string aside = file.string() + ".damaged";
    struct stat status {};
    for (int n = 2; lstat(aside.c_str(), &status) == 0; ++n) aside = fmt::format("{}.damaged.{}", file.string(), n);
    if (std::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

}  // namespace PrivateFiles
