#pragma once

#include <filesystem>
#include <string>

/// The folder as a shell would read it: a leading "~" or "~name" is that home folder. A relative folder is made
/// whole against the current one, and the log says where that is.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& folder);

/// While it lives, no other copy of the game can hold the same data folder. The system lets go when the game ends,
/// however it ends. The lock is on the folder itself, which nothing done inside it can swap from under a running
/// game; the folder as a whole can be deleted or moved, which `Keep` finds.
class FolderLock {
public:
    /// The game's own folder, where no folder was named, is closed to its owner where an older version left it open
    /// to others; a folder that the player named is refused instead, and so is a link in the place of the game's own
    /// that leads to a folder open to others, since what else it leads to is not the game's to change.
    enum class Kind { Own, Named };

    explicit FolderLock(const std::filesystem::path& folder, Kind kind = Kind::Named);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Another copy of the game holds the folder. A lock that another program holds is a `Problem`, which names it.
    bool HeldElsewhere() const { return elsewhere; }
    /// The folder is not there and cannot be made (a full disk, a read-only one): nothing is kept, so nothing needs
    /// holding, and the game can play on with its progress in memory.
    bool Missing() const { return missing; }
    /// Why the folder is not held, and how to mend it; empty when it is held, here or elsewhere. The folder must be
    /// the player's alone: one that another account owns, or that others can write, is not held, nor one that a
    /// program other than the game holds locked.
    const std::string& Problem() const { return problem; }

    /// Before each save: the folder that stands at the path now, where it was deleted or moved while the game ran, is
    /// held in place of the last, and made if need be. Why it cannot be written, such as another copy of the game
    /// holding the new one, or empty.
    std::string Keep();

private:
    std::filesystem::path path;
    Kind kind;
    int folder = -1;
    bool elsewhere = false;
    bool missing = false;
    std::string problem;
};
