/*
 * Clears the way for opening a settings file for saving: what is not a regular file is moved off
 * the names beside it, and a log or index that cannot be written takes on the main file's
 * permissions. `Writer::Open` runs both before SQLite opens the file.
 */
#include "engine/storage/SideFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/storage/PrivateFiles.h"

namespace StoredSettings {

void SetAsideOddFiles(const std::string& file) {
    for (const char* side : {"-wal", "-shm", "-journal", ".backup", ".backup-new", ".new", ".new-part"}) {
        const std::string sideFile = file + side;
        if (!PrivateFiles::IsOdd(sideFile)) continue;
        if (const auto aside = PrivateFiles::SetAside(sideFile)) {
            // `told` outlives the call, so a path that stays stuck is warned of once a run.
            Log::Warning("{} is not a regular file; it is kept as {}", sideFile, *aside);
        } else if (static std::set<std::string> told; told.insert(sideFile).second) {
            // Each save tries again.
            Log::Warning("{} is not a regular file, and cannot be set aside", sideFile);
        }
    }
}

void MendSideFiles(const std::string& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || access(file.c_str(), W_OK) != 0) return;
    for (const char* side : {"-wal", "-shm"}) {
        const std::string sideFile = file + side;
        struct stat sideStatus {};
        // `chmod` follows links, so only a regular file may reach it.
        if (lstat(sideFile.c_str(), &sideStatus) == 0 && S_ISREG(sideStatus.st_mode) &&
            access(sideFile.c_str(), W_OK) != 0) {
            // With the file at 0600, a log at 0400 becomes 0600.
            chmod(sideFile.c_str(), status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
        }
    }
}

}  // namespace StoredSettings
