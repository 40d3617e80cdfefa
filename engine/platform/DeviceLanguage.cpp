/*
 * Translates between languages, their names and their codes through one table, and works out the
 * user's language from locale variables. LanguageOfEnvironment picks the locale text,
 * LanguageOfLocaleName cuts it into code and country, and LanguageOfLocale looks up the code and
 * settles the Chinese script.
 */
#include "engine/platform/DeviceLanguage.h"

#include <algorithm>
#include <array>

#include "engine/base/Parse.h"

namespace {

struct Entry {
    DeviceLanguage language;
    std::string_view name;
    std::string_view code;
};

using enum DeviceLanguage;

// Plain Chinese comes before its two scripts, so that the bare code finds it.
constexpr auto Languages = std::to_array<Entry>({
    {Chinese, "Chinese", "zh"},
    {ChineseSimplified, "ChineseSimplified", "zh"},
    {ChineseTraditional, "ChineseTraditional", "zh"},
    {English, "English", "en"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Indonesian, "Indonesian", "id"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Portuguese, "Portuguese", "pt"},
    {Spanish, "Spanish", "es"},
    {Turkish, "Turkish", "tr"},
    {Vietnamese, "Vietnamese", "vi"},
    {Other, "Other", ""},
});

// Each enumerator must have a row in Languages, since the search result is dereferenced directly.
const Entry& EntryOf(DeviceLanguage language) { return *std::ranges::find(Languages, language, &Entry::language); }

// The member pointer picks the column to search. The first matching row wins, so "zh" gives
// Chinese.
std::optional<DeviceLanguage> LanguageWith(std::string_view Entry::*field, std::string_view value) {
    const auto found = std::ranges::find(Languages, value, field);
    if (found == Languages.end()) return std::nullopt;
    return found->language;
}

}  // namespace

std::string_view LanguageName(DeviceLanguage language) { return EntryOf(language).name; }

std::optional<DeviceLanguage> LanguageNamed(std::string_view name) { return LanguageWith(&Entry::name, name); }

std::string_view LanguageCode(DeviceLanguage language) { return EntryOf(language).code; }

namespace {

/// The language of a system locale, such as ("zh", "TW").
DeviceLanguage LanguageOfLocale(std::string_view code, std::string_view country) {
    const DeviceLanguage language = LanguageWith(&Entry::code, code).value_or(Other);
    // The country matters for Chinese alone: "pt_BR" is simply Portuguese.
    if (language != Chinese || country.empty()) return language;
    // Phones put the script where desktops put the country.
    const bool traditional = country == "TW" || country == "HK" || country == "MO" || country.starts_with("Hant");
    return traditional ? ChineseTraditional : ChineseSimplified;
}

/// A locale such as "de_DE.UTF-8", "pt_BR", "zh-Hant" or "sr@latin".
DeviceLanguage LanguageOfLocaleName(std::string_view name) {
    // Drops the encoding and the variant: "de_DE.UTF-8" becomes "de_DE", which then splits into
    // "de" and "DE".
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t split = name.find_first_of("_-");
    const std::string_view code = name.substr(0, split);
    // Without a separator, split + 1 would wrap round to 0 and pass the whole name as the country.
    return LanguageOfLocale(code, split == std::string_view::npos ? std::string_view() : name.substr(split + 1));
}

}  // namespace

DeviceLanguage LanguageOfEnvironment(const std::function<const char*(const char*)>& variable) {
    const auto value = [&](const char* name) {
        const char* text = variable(name);
        return std::string_view(text ? text : "");
    };
    // Unknown entries are passed over here, so "sr:de" gives German.
    for (const std::string_view entry : Split(value("LANGUAGE"), ":")) {
        const DeviceLanguage language = LanguageOfLocaleName(entry);
        if (language != Other) return language;
    }
    // Here the first variable with any text decides, even if its language is unknown and the
    // result is Other.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!value(name).empty()) return LanguageOfLocaleName(value(name));
    }
    return English;
}
