/*
 * Looks sprites up by path, reading a sheet's XML when a path is not yet among `entries`. A sheet
 * yields only descriptions; the texture is made on loading a sprite, and a weak pointer lets later
 * loads share it while it is in use.
 */
#include "engine/draw/SpriteLibrary.h"

#include <fmt/core.h>

#include "engine/draw/Texture.h"
#include "engine/storage/Resources.h"

Sprite SpriteLibrary::Load(std::string_view path) {
    // Without a slash, find() gives npos and the whole path is the sheet's name.
    if (!entries.contains(path)) ReadSheet(std::string(path.substr(0, path.find('/'))));
    const auto found = entries.find(path);
    if (found == entries.end()) throw ResourceError(fmt::format("there is no sprite \"{}\"", path));

    Entry& entry = found->second;
    if (auto loaded = entry.loaded.lock()) return Sprite(std::move(loaded));
    const auto data = std::make_shared<SpriteData>(entry.description);
    data->texture = std::make_shared<Texture>(resources.File(fmt::format("art/{}.png", path)), entry.size);
    entry.loaded = data;
    return Sprite(data);
}

void SpriteLibrary::ReadSheet(const std::string& sheet) {
    const auto file = resources.LoadXml("art/" + sheet);
    for (const pugi::xml_node element : file->Root("Sheet").children("Sprite")) {
        const auto number = [&](const char* name) { return element.attribute(name).as_float(); };
        const Vec2 size{number("width"), number("height")};
        // Sizes must exceed 2 because a clear texel is taken off each side below.
        if (!(size.x > 2 && size.y > 2 && number("density") > 0)) file->Fail(element, "a sprite without a size");
        const float texel = 1 / number("density");
        // The lower left corner from the pivot, with pivotY counted down from the top. A width of
        // 10, a pivotX of 4 and a density of 2 give bounds from x = -1.5 to 2.5.
        const Vec2 corner{-number("pivotX"), number("pivotY") - size.y};
        const SpriteData sprite{.name = element.attribute("id").value(),
                                .bounds = {(corner + 1.f) * texel, (corner + size - 1.f) * texel},
                                .texel = texel,
                                .slice = number("slice") * texel};
        // An entry already there stays, and with it its `loaded` pointer.
        entries.try_emplace(sheet + "/" + sprite.name, Entry{sprite, size});
    }
}
