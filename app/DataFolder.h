#pragma once

#include <filesystem>
#include <string>

/// The folder as a shell would read it: a leading "~" or "~name" is that home folder. A relative folder is made
/// whole against the current one, and the log says where that is.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& folder);

/// While it lives, no other copy of the game can hold the same data folder. The system lets go when the game ends,
/// however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Another copy of the game holds the folder. A folder that cannot be written is not held by anyone: the store
    /// says so on its own.
    bool HeldElsewhere() const { return elsewhere; }

private:
    int file = -1;
    bool elsewhere = false;
};
