#include "engine/text/Typography.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace {

using enum DeviceLanguage;

UScriptCode Script(char32_t code) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
    return U_SUCCESS(status) ? script : USCRIPT_INVALID_CODE;
}

bool IsQuote(char32_t code, int8_t type) {
    return u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_LINE_BREAK) == U_LB_QUOTATION &&
           u_charType(static_cast<UChar32>(code)) == type;
}

}  // namespace

bool IsWordCharacter(char32_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= 0xc0 && code <= 0x24f && code != U'×' && code != U'÷') || (code >= 0x1e00 && code <= 0x1eff);
}

std::string BreakLocale(DeviceLanguage language) {
    // Phrases rather than single characters, so that a word is never cut.
    if (language == Japanese) return "ja@lw=phrase";
    if (language == ChineseTraditional) return "zh_Hant";
    return std::string(LanguageCode(language));
}

// Between any two characters, but never before small kana or closing punctuation.
std::string LooseBreakLocale(DeviceLanguage language) { return language == Japanese ? "ja" : BreakLocale(language); }

bool HoldsTogether(std::u32string_view text, std::size_t at, DeviceLanguage language) {
    if (at == 0 || at >= text.size()) return false;
    const char32_t before = text[at - 1], after = text[at];
    // The phrase dictionary parts compounds (礼儀|正しく) and stems from their endings (見|つけよう).
    if (language == Japanese && Script(before) == USCRIPT_HAN) {
        const UScriptCode next = Script(after);
        if (next == USCRIPT_HAN || next == USCRIPT_HIRAGANA) return true;
    }
    // Korean wraps only between words, as its readers expect.
    if (language == Korean && u_isalnum(static_cast<UChar32>(before)) && u_isalnum(static_cast<UChar32>(after))) {
        return true;
    }
    // A quotation mark set apart by a space, as French sets « and », stays with its word.
    if (!IsSpace(before)) return false;
    if (IsQuote(after, U_FINAL_PUNCTUATION)) return true;
    std::size_t space = at - 1;
    while (space > 0 && IsSpace(text[space - 1])) --space;
    return space > 0 && IsQuote(text[space - 1], U_INITIAL_PUNCTUATION);
}
