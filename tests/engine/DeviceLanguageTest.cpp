/*
 * Checks which language is chosen from locale variables. The helper passes a map as the lookup, so
 * the tests do not depend on the environment they run in.
 */
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using enum DeviceLanguage;

DeviceLanguage In(const std::map<std::string, std::string>& environment) {
    // An absent name gives null, as getenv does, which differs from an empty value. The pointers
    // stay valid because the map outlives the call.
    return LanguageOfEnvironment([&](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(DeviceLanguageTest, TheEnvironmentIsReadInTheUsualOrder) {
    EXPECT_EQ(In({{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}), German);
    EXPECT_EQ(In({{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}), French);
    EXPECT_EQ(In({{"LC_ALL", "tr_TR.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}), Turkish);
    EXPECT_EQ(In({{"LANG", "ko_KR.UTF-8"}}), Korean);
    // The list in LANGUAGE goes before LC_ALL. Only when it names no known language, as with ca:eo
    // below, does LC_ALL decide.
    EXPECT_EQ(In({{"LANGUAGE", "pt_BR:en"}, {"LC_ALL", "de_DE.UTF-8"}}), Portuguese);
    EXPECT_EQ(In({{"LANGUAGE", "ca:eo:vi"}, {"LC_ALL", "de_DE.UTF-8"}}), Vietnamese)
        << "the first entry of the list that names a known language";
    EXPECT_EQ(In({{"LANGUAGE", "ca:eo"}, {"LC_ALL", "es_ES.UTF-8"}}), Spanish);
    EXPECT_EQ(In({{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "id_ID"}, {"LANG", "ja_JP"}}), Indonesian)
        << "an empty variable counts as unset";
}

TEST(DeviceLanguageTest, LocalesNameTheirLanguageAndScript) {
    // The region or a script tag picks the script, and a bare zh leaves it open.
    EXPECT_EQ(In({{"LANG", "zh_TW.UTF-8"}}), ChineseTraditional);
    EXPECT_EQ(In({{"LANG", "zh_CN.GB18030"}}), ChineseSimplified);
    EXPECT_EQ(In({{"LANGUAGE", "zh-Hant"}}), ChineseTraditional);
    EXPECT_EQ(In({{"LANG", "zh"}}), Chinese);
    EXPECT_EQ(In({{"LANG", "de_AT@euro"}}), German);
    EXPECT_EQ(In({{"LANG", "ca_ES.UTF-8"}}), Other);
    // C counts as a set value, so LANG is not asked and the answer is Other. English is the answer
    // only when nothing is set.
    EXPECT_EQ(In({{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}), Other);
    EXPECT_EQ(In({}), English);
}

}  // namespace
