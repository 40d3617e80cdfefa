/*
 * Checks how the device's language is chosen from the locale variables. Each test makes its Locale
 * first, because SystemLanguage builds a new device that must find the variables already set.
 */
#include "app/DesktopDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

/// Sets the locale variables while it lives.
class Locale {
public:
    explicit Locale(const std::map<std::string, std::string>& values) {
        // All four are cleared first, so that nothing set on the machine decides a test.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(name)) before[name] = value;
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
    }
    ~Locale() {
        // Also removes variables that were not set before.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
        for (const auto& [name, value] : before) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::string> before;
};

DeviceLanguage SystemLanguage() {
    return DesktopDevice({750, 1334}, std::nullopt, [](std::string_view) { return std::nullopt; }).Language();
}

TEST(DesktopDeviceTest, TheSystemLanguageFollowsLcAllBeforeLang) {
    const Locale locale({{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}});
    EXPECT_EQ(SystemLanguage(), DeviceLanguage::German);
}

TEST(DesktopDeviceTest, TheSystemLanguageTakesTheFirstKnownOfLanguage) {
    // `eo` is not known, so `es_MX` is taken, as Spanish. LANGUAGE wins over LC_ALL.
    const Locale locale({{"LANGUAGE", "eo:es_MX:fr"}, {"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(SystemLanguage(), DeviceLanguage::Spanish);
}

}  // namespace
