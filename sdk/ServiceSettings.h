#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace sdk {

// The keys, ad units and tokens of a build. Errors name the setting, never its value.
class ServiceSettings {
public:
    // Throws if the file is missing or malformed.
    explicit ServiceSettings(const std::filesystem::path& file);

    // Throws if there is no such setting.
    const std::string& Get(const std::string& name) const;
    // Throws, naming the file and the setting, unless each of `names` is there and no setting is empty.
    void Require(std::span<const char* const> names) const;

private:
    std::string file;
    std::map<std::string, std::string> values;
};

}  // namespace sdk
