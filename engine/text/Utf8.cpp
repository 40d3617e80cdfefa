/*
 * Converts between UTF-8 and code points, and checks validity by a round trip through both.
 * Decoding does not stop at bad input but puts one U+FFFD for each broken sequence.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace {

constexpr char32_t Replacement = 0xfffd;

int EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i++];
        const int ones = std::countl_one(lead);
        // The leading ones give the sequence's length, and the mask drops them: 0xe2 has three,
        // leaving 0x02.
        char32_t code = lead & (0x7f >> ones);
        int length = 1;
        // Stops before a byte that does not continue the sequence, so a character cut short does
        // not swallow the next.
        for (; length < ones && i < text.size() && (text[i] & 0xc0) == 0x80; ++length)
            code = code << 6 | (text[i++] & 0x3f);
        const bool complete = ones == 0 || (ones > 1 && length == ones);
        const bool assignable = code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        // The length check turns away overlong forms: c0 80 takes two bytes for 0, which needs
        // one.
        codes += complete && assignable && length == EncodedLength(code) ? code : Replacement;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int length = EncodedLength(code);
        // For length 3 the shift gives 0x1fe0, whose low byte 0xe0 is the lead's marker; the cast
        // drops the rest.
        bytes += static_cast<char>(length == 1 ? code : 0xff00 >> length | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3f));
    }
    return bytes;
}

// Only valid UTF-8 comes back from decoding unchanged: anything else turns into U+FFFD's three bytes.
bool IsUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)) == text; }
