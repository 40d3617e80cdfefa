#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"

class Resources;

/// Finds baked sprites. A picture is shared while anything uses it, and freed afterwards.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const Resources& resources) : resources(resources) {}

    /// `path` is "sheet/id". Throws ResourceError if there is no such sprite.
    Sprite Load(std::string_view path);

private:
    struct Entry {
        SpriteData description;
        PixelSize size;
        std::weak_ptr<const SpriteData> loaded;
    };
    void ReadSheet(const std::string& sheet);

    const Resources& resources;
    std::map<std::string, Entry, std::less<>> entries;
};
