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

// For Japanese, between any two characters, but never before small kana or closing punctuation.
std::string LooseBreakLocale(DeviceLanguage language) { return language == Japanese ? "ja" : BreakLocale(language); }

bool HoldsTogether(std::u32string_view text, std::size_t at, DeviceLanguage language) {
    if (at == 0 || at >= text.size()) return false;
    const auto code = [&](std::size_t i) { return i < text.size() ? static_cast<UChar32>(text[i]) : UChar32{' '}; };
    const UChar32 before = code(at - 1), after = code(at);
    // The phrase dictionary parts compounds (礼儀|正しく) and stems from their endings (見|つけよう).
    if (language == Japanese && Script(before) == USCRIPT_HAN) {
        const UScriptCode next = Script(after);
        if (next == USCRIPT_HAN || next == USCRIPT_HIRAGANA) return true;
    }
    // Korean wraps only between words, as its readers expect.
    if (language == Korean && u_isalnum(before) && u_isalnum(after)) return true;
    // Joined words are short here, and a line that ends in "Réveille-" or "laki-" reads badly.
    if ((before == '-' || before == 0x2010) && at >= 2 && u_isalpha(code(at - 2)) && u_isalpha(after)) return true;
    // A quotation mark that spaces set apart, as French sets « and », goes with the word inside it.
    if (!IsSpace(before)) return false;
    if (IsQuote(after, U_FINAL_PUNCTUATION) && !u_isalnum(code(at + 1))) return true;
    std::size_t quote = at - 1;
    while (quote > 0 && IsSpace(text[quote - 1])) --quote;
    return quote >= 1 && IsQuote(text[quote - 1], U_INITIAL_PUNCTUATION) && (quote < 2 || !u_isalnum(code(quote - 2)));
}
