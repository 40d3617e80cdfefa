/*
 * Bakes one sheet into a folder of PNG files and an XML index that describes them. Each sprite is
 * rendered, written and described in turn, while the index stays in memory until the pictures and
 * the optional depfile are written. An exception on the way therefore leaves no index behind.
 */
#include "tools/bake/Art.h"

#include <sstream>

#include "tools/bake/Files.h"
#include "tools/bake/Png.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

void Describe(const Sprite& sprite, pugi::xml_node entry) {
    entry.append_attribute("id") = sprite.id.c_str();
    entry.append_attribute("width") = sprite.width;
    entry.append_attribute("height") = sprite.height;
    entry.append_attribute("pivotX") = sprite.pivotX;
    entry.append_attribute("pivotY") = sprite.pivotY;
    entry.append_attribute("density") = sprite.density;
    // Left out when there is none, so a reader has to take a missing slice as zero.
    if (sprite.slice > 0) entry.append_attribute("slice") = sprite.slice;
}

std::string DepfilePath(const fs::path& path) {
    std::string escaped;
    for (const char letter : fs::absolute(path).string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

// Sprites that were renamed or dropped must not linger.
void RemovePictures(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") fs::remove(entry);
    }
}

}  // namespace

void BakeArt(const fs::path& sheet, const fs::path& folder, const fs::path& depfile) {
    Linker linker(sheet);
    const auto pictures = folder / sheet.stem();
    const auto indexFile = fs::path(pictures) += ".xml";
    // The index marks a finished bake, so it goes first and comes back last.
    fs::remove(indexFile);
    fs::create_directories(pictures);
    RemovePictures(pictures);

    pugi::xml_document index;
    auto entries = index.append_child("Sheet");
    for (const auto& id : linker.Main().SpriteIds()) {
        const Sprite sprite = RenderSprite(linker, id);
        WritePng(sprite.picture, pictures / (id + ".png"));
        Describe(sprite, entries.append_child("Sprite"));
    }

    if (!depfile.empty()) {
        auto rule = DepfilePath(indexFile) + ":";
        // Asked for only after the loop, since Files() lists the sheets read so far and rendering
        // may read more.
        for (const auto& file : linker.Files()) rule += " " + DepfilePath(file);
        WriteFile(depfile, rule + "\n");
    }
    std::ostringstream xml;
    index.save(xml, "  ");
    WriteFile(indexFile, xml.str());
}

}  // namespace bake
