#pragma once

constexpr char32_t NoBreakSpace = 0xa0;

inline bool IsSpace(char32_t code) { return code == ' ' || code == 0x3000; }
/// Whether `code` is a Latin letter or a digit.
bool IsWordCharacter(char32_t code);
/// Whether a line may start with `next`, which is not a space, when `previous` stands before it.
bool CanBreakBetween(char32_t previous, char32_t next);
