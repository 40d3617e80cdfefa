/*
 * Loads an SVG file and indexes it once, with elements by id for Find and top-level groups in
 * order for SpriteIds. The stored nodes are handles into document, so they are valid only while
 * the Sheet lives.
 */
#include "tools/bake/Sheet.h"

#include <fmt/format.h>

namespace bake {

Sheet::Sheet(std::filesystem::path file) : path(std::move(file)) {
    if (const auto parsed = document.load_file(path.c_str()); !parsed) {
        // The empty node makes Error name the file alone.
        throw Error({}, fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    if (!Root()) throw Error({}, "there is no <svg> element");

    for (const auto& match : document.select_nodes("//*[@id]")) {
        const auto node = match.node();
        // emplace keeps the first entry and returns false for a repeat.
        if (!elements.emplace(node.attribute("id").value(), node).second) throw Error(node, "duplicate id");
    }
    // Comes after the duplicate check, so no two sprites here share an id.
    for (const auto group : Root().children("g")) {
        const std::string id = group.attribute("id").value();
        // The id becomes a file name.
        if (id.empty() || id.find('/') != std::string::npos) {
            throw Error(group, "a top-level group needs an id, without a slash");
        }
        spriteIds.push_back(id);
    }
}

pugi::xml_node Sheet::Find(const std::string& id) const {
    const auto found = elements.find(id);
    return found == elements.end() ? pugi::xml_node() : found->second;
}

std::runtime_error Sheet::Error(pugi::xml_node node, const std::string& problem) const {
    while (node && !node.attribute("id")) node = node.parent();
    if (!node) return std::runtime_error(fmt::format("{}: {}", path.string(), problem));
    return std::runtime_error(fmt::format("{}: '{}': {}", path.string(), node.attribute("id").value(), problem));
}

}  // namespace bake
