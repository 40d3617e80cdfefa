/*
 * Turns UTF-8 text into code points with a colour, or none, for each. ParseMarkup decodes the
 * whole text, then walks it from the front and asks ReadTag at each position whether a tag starts
 * there. ReadTag keeps the open colours as a stack whose top colours what is added, so closing a
 * nested tag brings back the outer colour.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/text/Font.h"
#include "engine/text/Typography.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::u32string_view Opening = U"<color=";
constexpr std::u32string_view Closing = U"</color>";

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, unsigned> named[] = {
        {"black", 0x000000}, {"blue", 0x0000ff},  {"green", 0x008000},  {"orange", 0xffa500},
        {"red", 0xff0000},   {"white", 0xffffff}, {"yellow", 0xffff00},
    };
    for (const auto& [name, hex] : named) {
        if (name == value) return Rgb(hex);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    unsigned hex = 0;
    const char* end = value.data() + value.size();
    // Parsing stops at the first character that is not a hex digit, so #12g456 fails here instead
    // of passing as 0x12.
    if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return {};
    // Eight digits carry alpha in the low byte: #ff000080 gives red with 128 / 255, about 0.5.
    return value.size() == 7 ? Rgb(hex) : Color{Vec3(Rgb(hex >> 8)), (hex & 255) / 255.f};
}

// Applies the tag that `text` starts with and returns its length, or 0 if there is none.
std::size_t ReadTag(std::u32string_view text, std::vector<Color>& open) {
    if (text.starts_with(Closing)) {
        // A closing tag with nothing open still counts as read, so it is not shown.
        if (!open.empty()) open.pop_back();
        return Closing.size();
    }
    if (!text.starts_with(Opening)) return 0;
    const std::size_t end = text.find('>');
    if (end == text.npos) return 0;
    const auto color = ParseColor(EncodeUtf8(text.substr(Opening.size(), end - Opening.size())));
    if (!color) return 0;
    open.push_back(*color);
    return end + 1;
}

}  // namespace

ColoredText ParseMarkup(std::string_view text, bool rich, DeviceLanguage language) {
    ColoredText result;
    std::vector<Color> open;
    const auto add = [&](char32_t code) {
        result.codes += code;
        result.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    };

    const std::u32string source = DecodeUtf8(text);
    bool afterTag = false;
    for (std::u32string_view rest = source; !rest.empty();) {
        if (const std::size_t length = rich ? ReadTag(rest, open) : 0) {
            rest.remove_prefix(length);
            afterTag = true;
            continue;
        }
        const char32_t code = rest.front() == '\t' ? U' ' : rest.front();
        rest.remove_prefix(1);
        // This turns "\r\n" into a single line break.
        if (code < ' ' && code != '\n') continue;
        // Some translations leave out the space beside a coloured word.
        const bool joined =
            afterTag && !result.codes.empty() && IsWordCharacter(result.codes.back()) && IsWordCharacter(code);
        // "the<color=red>key" becomes "the key", the space in the colour now open. Going through
        // `add` keeps codes and colors equally long.
        if (joined && !Font::IsEastAsian(language)) add(' ');
        add(code);
        afterTag = false;
    }
    return result;
}
