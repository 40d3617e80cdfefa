/*
 * Turns a sprite's element into SVG markup that stands alone, by copying what it refers to into
 * one defs block. The constructor resolves each reference in the main sheet, so a broken one there
 * fails before anything is linked. Link starts a recursion: Include copies a target, and Relink
 * rewrites the copy's references, calling Include again for what they name. Loaded sheets are kept
 * as long as the Linker, while the ids of copies last for one Link call.
 */
#include "tools/bake/Linker.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>

namespace bake {
namespace {

// Set on the outer use element, so shapes inherit it unless they name their own stroke.
constexpr auto kHouseStyle = R"(stroke="#3b2a26" stroke-width="4" stroke-linejoin="round" stroke-linecap="round")";

bool IsHref(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "href" || name == "xlink:href";
}

// The "file#id" of an href or a url(...).
std::optional<std::string> ReferenceIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (IsHref(attribute)) return std::string(value);
    if (!value.starts_with("url(")) return std::nullopt;
    // For url('a.svg#b') this yields a.svg#b. Without the clamp, a value that ends after "url("
    // would make substr throw; with it the result is empty, which Resolve rejects.
    const auto start = std::min(value.find_first_not_of("'\" ", 4), value.size());
    return std::string(value.substr(start, value.find_first_of("'\" )", start) - start));
}

}  // namespace

// Load uses folder and sheets, so both must stay declared ahead of main.
Linker::Linker(const std::filesystem::path& file) : folder(file.parent_path()), main(&Load(file.filename())) {
    for (const auto& match : main->Root().select_nodes(".//@*")) {
        if (const auto reference = ReferenceIn(match.attribute())) Resolve({main, match.parent()}, *reference);
    }
}

std::vector<std::filesystem::path> Linker::Files() const {
    std::vector<std::filesystem::path> files;
    for (const auto& [name, sheet] : sheets) files.push_back(sheet.Path());
    return files;
}

std::string Linker::Link(pugi::xml_node sprite) {
    pugi::xml_document document;
    Parts parts{.defs = document.append_child("defs")};
    const auto id = Include({main, sprite}, parts);
    std::ostringstream defs;
    parts.defs.print(defs, "", pugi::format_raw);
    return fmt::format(R"({}<use href="#{}" {}/>)", defs.str(), id, kHouseStyle);
}

// Map entries do not move, so pointers to a Sheet stay valid as others are added.
const Sheet& Linker::Load(const std::string& name) { return sheets.try_emplace(name, folder / name).first->second; }

Linker::Target Linker::Resolve(const Target& from, const std::string& reference) {
    const auto unresolved = [&](std::string_view why) {
        return from.sheet->Error(from.node, fmt::format("reference '{}' does not resolve: {}", reference, why));
    };
    const auto hash = reference.find('#');
    // A bare "#id" is refused too: even a reference within one sheet has to name its file.
    if (hash == 0 || hash == std::string::npos) throw unresolved("write it as file.svg#id");
    const auto name = reference.substr(0, hash);
    if (name.find('/') != std::string::npos || !std::filesystem::exists(folder / name)) {
        throw unresolved("no such sheet in this folder");
    }
    const Sheet& sheet = Load(name);
    const auto node = sheet.Find(reference.substr(hash + 1));
    if (!node) throw unresolved("no such id");
    return {&sheet, node};
}

// Copies the target once, under a fresh id, because two sheets may use the same one.
std::string Linker::Include(const Target& target, Parts& parts) {
    // Checked before the ids, because a target still being copied already has one and a cycle
    // would pass as a finished copy.
    if (parts.unfinished.contains(target.node)) throw target.sheet->Error(target.node, "refers to itself");
    // The size is taken before the insertion, so the sprite itself becomes part0 and the next new
    // target part1.
    const auto [entry, isNew] = parts.ids.emplace(target.node, fmt::format("part{}", parts.ids.size()));
    if (isNew) {
        auto copy = parts.defs.append_copy(target.node);
        parts.unfinished.insert(target.node);
        Relink(target, copy, parts);
        parts.unfinished.erase(target.node);
        copy.append_attribute("id") = entry->second.c_str();
    }
    return entry->second;
}

// Walks the original and its copy in step. References are resolved from the original, which still
// has its sheet and the ids that errors name.
void Linker::Relink(const Target& original, pugi::xml_node copy, Parts& parts) {
    copy.remove_attribute("id");
    for (auto attribute : copy.attributes()) {
        const auto reference = ReferenceIn(attribute);
        if (!reference) continue;
        const auto local = "#" + Include(Resolve(original, *reference), parts);
        attribute.set_value((IsHref(attribute) ? local : "url(" + local + ")").c_str());
    }
    auto childCopy = copy.first_child();
    for (const auto child : original.node.children()) {
        Relink({original.sheet, child}, childCopy, parts);
        childCopy = childCopy.next_sibling();
    }
}

}  // namespace bake
