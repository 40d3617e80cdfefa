#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/DeviceLanguage.h"

constexpr char32_t NoBreakSpace = 0xa0;

inline bool IsSpace(char32_t code) { return code == ' ' || code == 0x3000; }
/// Whether `code` is a Latin letter or a digit.
bool IsWordCharacter(char32_t code);
/// The locale whose line breaking rules suit `language`.
std::string BreakLocale(DeviceLanguage language);
/// The rules for parting a word too long for its line, before its letters are parted anyhow.
std::string LooseBreakLocale(DeviceLanguage language);
/// Whether a line that the Unicode rules would let end before `text[at]` should rather go on, for this game's texts.
/// Not `strictly`, only what must never part, for a word too long for its line.
bool HoldsTogether(std::u32string_view text, std::size_t at, DeviceLanguage language, bool strictly = true);
