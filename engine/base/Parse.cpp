/*
 * Cuts text into trimmed pieces and reads hex colours. The pieces are views into the caller's
 * text, which must outlive them.
 */
#include "engine/base/Parse.h"

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // Removes the piece together with its separator. The last piece has none, hence the min:
        // "a,b" loses 2 characters, then 1.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        const auto first = piece.find_first_not_of(blanks);
        if (first != piece.npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(blanks) - first + 1));
    }
    return pieces;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned hex = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, hex, 16).ptr != last) return std::nullopt;
    if (text.size() == 7) return Rgb(hex);
    // For "#11223380" the shift leaves 0x112233, and the alpha is 0x80 / 255, about 0.5.
    return Color{Vec3(Rgb(hex >> 8)), static_cast<float>(hex & 255) / 255};
}
