#pragma once

#include <cstdlib>
#include <filesystem>

/// An empty folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "sideways-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
        path = name;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { remove_all(path); }

    std::filesystem::path path;
};
