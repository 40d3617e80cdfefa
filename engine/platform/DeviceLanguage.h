#pragma once

#include <functional>
#include <optional>
#include <string_view>

enum class DeviceLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Japanese,
    Korean,
    Portuguese,
    Spanish,
    Turkish,
    Vietnamese,
    Other,
};

/// The enumerator's own name, such as "Japanese".
std::string_view LanguageName(DeviceLanguage language);
std::optional<DeviceLanguage> LanguageNamed(std::string_view name);
/// The two-letter code, such as "ja"; empty for `Other`.
std::string_view LanguageCode(DeviceLanguage language);
/// The language that the environment asks for: the first known one in the list `LANGUAGE`, else that of the first set
/// of `LC_ALL`, `LC_MESSAGES` and `LANG`, else English. `variable` reads one, giving null when it is not set.
DeviceLanguage LanguageOfEnvironment(const std::function<const char*(const char*)>& variable);
