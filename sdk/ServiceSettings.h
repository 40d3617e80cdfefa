#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace sdk {

// The keys, ad units and tokens of a build. Errors name the setting, never its value.
class ServiceSettings {
public:
    // Throws if the file is missing or malformed.
    explicit ServiceSettings(const std::filesystem::path& file);

    // Throws if there is no such setting.
    const std::string& Get(const std::string& name) const;

private:
    std::map<std::string, std::string> values;
};

}  // namespace sdk
