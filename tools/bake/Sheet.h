#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// One SVG file, whose top-level groups are sprites. Throws if it is malformed or uses an id twice.
class Sheet {
public:
    explicit Sheet(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    pugi::xml_node Root() const { return document.child("svg"); }
    // The ids of the sprites, in the file's order.
    const std::vector<std::string>& SpriteIds() const { return spriteIds; }
    // A null node if no element has this id.
    pugi::xml_node Find(const std::string& id) const;
    // An error that names this file and the nearest id at or above the node.
    std::runtime_error Error(pugi::xml_node node, const std::string& problem) const;

private:
    std::filesystem::path path;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> elements;
    std::vector<std::string> spriteIds;
};

}  // namespace bake
