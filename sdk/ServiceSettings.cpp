/*
 * Loads the named settings from an XML file into a map once, at construction, and answers lookups
 * from memory. Require is the check to run up front, so that a gap shows at once and not at the
 * first Get.
 */
#include "sdk/ServiceSettings.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/base/RegularFile.h"

namespace sdk {

ServiceSettings::ServiceSettings(const std::filesystem::path& file) : file(file.string()) {
    // A fifo in its place would stop the start before the first frame, with nothing said.
    const RegularFile opened(file);
    const auto text = opened.ReadAll();
    if (!text) throw std::runtime_error(fmt::format("{}: cannot be read: {}", file.string(), opened.Problem()));
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size()); !result) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), result.description()));
    }
    // With no Services element the loop does not run, and the lack shows only in Get or Require.
    for (const auto setting : document.child("Services").children("Setting")) {
        // A repeated name keeps its last value. A missing value attribute reads as empty, which
        // Require rejects.
        values[setting.attribute("name").value()] = setting.attribute("value").value();
    }
}

const std::string& ServiceSettings::Get(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::runtime_error(fmt::format("{}: missing service setting \"{}\"", file, name));
    return found->second;
}

void ServiceSettings::Require(std::span<const char* const> names) const {
    // Get is called only for its exception.
    for (const char* name : names) Get(name);
    // This covers every setting in the file, not just the names asked for.
    for (const auto& [name, value] : values) {
        if (value.empty()) throw std::runtime_error(fmt::format("{}: the service setting \"{}\" is empty", file, name));
    }
}

}  // namespace sdk
