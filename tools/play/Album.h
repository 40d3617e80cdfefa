#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"

/// The pictures that scripts take.
class Album {
public:
    std::filesystem::path folder;  ///< None are taken without one.
    std::string only;              ///< Takes only those whose name holds this.

    bool Wants(const std::string& name) const { return !folder.empty() && name.find(only) != name.npos; }
    void Add(const std::string& name, const DrawList& picture);
    /// All pictures side by side with their names.
    void SaveContactSheet(const std::filesystem::path& file, int columns) const;
    /// Where a failure's picture goes: the folder, or else one made for this run that no one else can write to.
    const std::filesystem::path& FailureFolder();

private:
    std::filesystem::path failures;
    struct Shot {
        std::string name;
        PixelSize size;
    };
    std::vector<Shot> shots;
};
