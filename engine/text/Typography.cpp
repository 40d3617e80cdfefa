#include "engine/text/Typography.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <string_view>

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

bool IsKana(UScriptCode script, char32_t code) {
    return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || code == U'ー';
}

// Hiragana that end a phrase: particles, the て of a verb that goes on, and the ら of から and たら.
bool EndsPhrase(char32_t code) {
    return std::u32string_view(U"をはがにでのもとへてやかよねなら").find(code) != std::u32string_view::npos;
}

// The phrase dictionary knows few words written in kana, and parts them (すず|しく, 起こ|そう, アメ|では) as it parts
// compounds (礼儀|正しく, 飛び|出した). A phrase ends after a particle, or where the script changes to a word's start.
bool PartsJapaneseWord(std::u32string_view text, std::size_t at, bool strictly) {
    const char32_t before = text[at - 1], after = text[at];
    const UScriptCode was = Script(before), next = Script(after);
    if (was == USCRIPT_HAN) return next == USCRIPT_HAN || next == USCRIPT_HIRAGANA;
    if (!strictly) return false;
    // A particle goes with the quotation before it (「それ」|を).
    if (u_charType(static_cast<UChar32>(before)) == U_END_PUNCTUATION) return next == USCRIPT_HIRAGANA;
    if (!IsKana(was, before)) return false;
    if (next == USCRIPT_HIRAGANA && was != USCRIPT_HIRAGANA) return true;
    if (was != USCRIPT_HIRAGANA) return false;
    if (!EndsPhrase(before)) return true;
    // A particle follows a word: one that opens the text is a word's first letter (と|びら).
    if (at < 2 || !u_isalnum(static_cast<UChar32>(text[at - 2]))) return true;
    // The ending of "let us", last in its sentence (動か|そう！).
    const bool lastSyllable = at + 1 < text.size() && text[at + 1] == U'う' &&
                              (at + 2 == text.size() || !u_isalnum(static_cast<UChar32>(text[at + 2])));
    return next == USCRIPT_HIRAGANA && lastSyllable;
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

bool HoldsTogether(std::u32string_view text, std::size_t at, DeviceLanguage language, bool strictly) {
    if (at == 0 || at >= text.size()) return false;
    if (!strictly) return language == Japanese && PartsJapaneseWord(text, at, false);
    const auto code = [&](std::size_t i) { return i < text.size() ? static_cast<UChar32>(text[i]) : UChar32{' '}; };
    const UChar32 before = code(at - 1), after = code(at);
    if (language == Japanese && PartsJapaneseWord(text, at, true)) return true;
    // Korean wraps only between words, as its readers expect.
    if (language == Korean && u_isalnum(before) && u_isalnum(after)) return true;
    // Joined words are short here, and a line that ends in "Réveille-" or "laki-" reads badly.
    if ((before == '-' || before == 0x2010) && at >= 2 && u_isalpha(code(at - 2)) && u_isalpha(after)) return true;
    // A number goes with the word that it counts ("tốn 2 mẹo").
    if (IsSpace(before) && u_isalpha(after)) {
        std::size_t number = at - 1;
        while (number > 0 && IsSpace(text[number - 1])) --number;
        const std::size_t end = number;
        while (number > 0 && u_isdigit(code(number - 1))) --number;
        if (number < end && (number == 0 || IsSpace(text[number - 1]))) return true;
    }
    // A quotation mark that spaces set apart, as French sets « and », goes with the word inside it.
    if (!IsSpace(before)) return false;
    if (IsQuote(after, U_FINAL_PUNCTUATION) && !u_isalnum(code(at + 1))) return true;
    std::size_t quote = at - 1;
    while (quote > 0 && IsSpace(text[quote - 1])) --quote;
    return quote >= 1 && IsQuote(text[quote - 1], U_INITIAL_PUNCTUATION) && (quote < 2 || !u_isalnum(code(quote - 2)));
}
