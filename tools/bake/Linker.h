#pragma once

#include <map>
#include <set>

#include "tools/bake/Sheet.h"

namespace bake {

// Follows references between the sheets of one folder. librsvg would silently skip one that leads nowhere.
class Linker {
public:
    // Throws if any reference in the file, even in an unused part, does not resolve.
    explicit Linker(const std::filesystem::path& file);

    const Sheet& Main() const { return *main; }
    // The main sheet and every sheet read on its behalf so far.
    std::vector<std::filesystem::path> Files() const;
    // SVG markup that needs no other file: the sprite in the house style, and all that it refers to.
    std::string Link(pugi::xml_node sprite);

private:
    struct Target {
        const Sheet* sheet;
        pugi::xml_node node;
    };
    // The elements copied for one sprite.
    struct Parts {
        pugi::xml_node defs;
        std::map<pugi::xml_node, std::string> ids = {};
        std::set<pugi::xml_node> unfinished = {};
    };

    const Sheet& Load(const std::string& name);
    Target Resolve(const Target& from, const std::string& reference);
    std::string Include(const Target& target, Parts& parts);
    void Relink(const Target& original, pugi::xml_node copy, Parts& parts);

    std::filesystem::path folder;
    std::map<std::string, Sheet> sheets;
    const Sheet* main;
};

}  // namespace bake
