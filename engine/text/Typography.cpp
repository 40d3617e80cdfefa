#include "engine/text/Typography.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/text/VietnameseWords.h"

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

// Hiragana that end a phrase: particles, the て of a verb that goes on, and the ら of から and たら. Not の, which
// joins a noun to the one that it tells of (2本の指, バナナの皮).
bool EndsPhrase(char32_t code) {
    return std::u32string_view(U"をはがにでもとへてやかよねなら").find(code) != std::u32string_view::npos;
}

// The phrase dictionary knows few words written in kana, and parts them (すず|しく, 起こ|そう, アメ|では) as it parts
// compounds (礼儀|正しく, 飛び|出した). A phrase ends after a particle, or where the script changes to a word's start.
bool PartsJapaneseWord(std::u32string_view text, std::size_t at, bool strictly) {
    const char32_t before = text[at - 1], after = text[at];
    const UScriptCode was = Script(before), next = Script(after);
    if (was == USCRIPT_HAN) return next == USCRIPT_HAN || next == USCRIPT_HIRAGANA;
    if (!strictly) return false;
    if (u_charType(static_cast<UChar32>(after)) == U_START_PUNCTUATION) return false;
    // A range of numbers (1から3).
    if (u_isdigit(static_cast<UChar32>(after)) && at >= 3 && text.substr(at - 2, 2) == U"から" &&
        u_isdigit(static_cast<UChar32>(text[at - 3]))) {
        return true;
    }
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

bool IsAnyOf(std::u32string_view word, std::initializer_list<std::u32string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// A word of Hangul syllables whose last ends in ㄴ or ㄹ, as the forms that tell of a noun do (던진, 사라질).
bool TellsOfANoun(std::u32string_view word) {
    if (word.empty() || word.back() < 0xac00 || word.back() > 0xd7a3) return false;
    const int last = static_cast<int>(word.back() - 0xac00) % 28;
    return last == 4 || last == 8;
}

// Korean words that cannot stand alone: a noun that needs the form before it (던진 뒤, 사라질 때까지, 읽을 수도),
// a number or a word that points at what follows it (두 개를, 그 안에), and 있다 and 없다 after 수.
bool KoreanHoldsTogether(std::u32string_view before, std::u32string_view after) {
    while (!after.empty() && !u_isalnum(static_cast<UChar32>(after.back()))) after.remove_suffix(1);
    for (const std::u32string_view noun :
         {U"뒤", U"때", U"사이", U"수", U"것", U"줄", U"동안", U"만큼", U"후", U"전", U"적"}) {
        if (!after.starts_with(noun)) continue;
        const std::u32string_view ending = after.substr(noun.size());
        if (TellsOfANoun(before) &&
            IsAnyOf(ending, {U"", U"에", U"에는", U"에도", U"까지", U"부터", U"도", U"는", U"은", U"을", U"를", U"이",
                             U"가", U"로", U"으로", U"만", U"엔"})) {
            return true;
        }
    }
    if (IsAnyOf(before, {U"한", U"두", U"세", U"네",   U"다섯", U"여섯", U"일곱", U"여덟", U"아홉", U"열", U"몇",
                         U"그", U"이", U"저", U"이런", U"그런", U"저런", U"어느", U"무슨", U"모든", U"새", U"첫"})) {
        return true;
    }
    return IsAnyOf(before, {U"수", U"수도", U"수는", U"수가"}) &&
           (after.starts_with(U"있") || after.starts_with(U"없"));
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
    if ((language == Korean || language == Vietnamese) && IsSpace(before)) {
        std::size_t end = at - 1;
        while (end > 0 && IsSpace(text[end - 1])) --end;
        std::size_t begin = end;
        while (begin > 0 && !IsSpace(text[begin - 1])) --begin;
        std::size_t next = at;
        while (next < text.size() && !IsSpace(text[next])) ++next;
        const std::u32string_view previous = text.substr(begin, end - begin), following = text.substr(at, next - at);
        if (language == Korean && KoreanHoldsTogether(previous, following)) return true;
        if (language == Vietnamese && IsVietnameseWord(previous, following)) return true;
    }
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
