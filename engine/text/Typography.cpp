#include "engine/text/Typography.h"

#include <string_view>

namespace {

constexpr std::u32string_view NeverFirst =
    U"!%),.:;?]}»’”…‥、。々〉》」』】〕〜・ー！％），．：；？］｝～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverLast = U"([{«‘“¡¿〈《「『【〔（［｛";

bool IsChineseOrJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
           (code >= 0xff01 && code <= 0xff60);
}

}  // namespace

bool IsWordCharacter(char32_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= 0xc0 && code <= 0x24f && code != U'×' && code != U'÷') || (code >= 0x1e00 && code <= 0x1eff);
}

bool CanBreakBetween(char32_t previous, char32_t next) {
    if (NeverFirst.find(next) != NeverFirst.npos || NeverLast.find(previous) != NeverLast.npos) return false;
    if (previous == NoBreakSpace || next == NoBreakSpace) return false;
    return IsSpace(previous) || IsChineseOrJapanese(previous) || IsChineseOrJapanese(next);
}
