/*
 * Breaks a text into lines that suit its box, then answers questions about the result and draws
 * it. The constructor does the layout in a fixed order: parse the markup, measure, break lines,
 * each step reading what the one before it stored. Offsets are kept in ems, so the size can shrink
 * without measuring again. Rectangles are not stored but worked out from lines, offsets, size and
 * box when asked for.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Typography.h"
#include "engine/text/Utf8.h"

namespace {

constexpr float LineHeight = 1.25f;
// Half the height of a capital, so that capitals and digits stand in the middle of their line.
constexpr float BaselineBelowCentre = 0.36f;
constexpr float ShrinkStep = 0.98f;
// In ems; lets a text fit a box that was made from its own bounds.
constexpr float Tolerance = 0.001f;
// Larger text is magnified rather than given a huge texture.
constexpr float MaxPixelsPerEm = 400;

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : content(ParseMarkup(text, style.rich, style.language)), box(box), align(style.align), size(style.size) {
    Measure(style.language);
    BreakLines(style);
}

float TextLayout::FontSize() const { return size; }

bool TextLayout::Fits() const {
    const Vec2 excess = Bounds().Size() - box.Size();
    // BreakLines lets a line exceed the box by one Tolerance, so the check allows two, lest
    // rounding fail a line that just filled its room. At size 32 that is 0.064 units.
    return std::max(excess.x, excess.y) <= 2 * Tolerance * size;
}

Rect TextLayout::Bounds() const {
    Rect bounds = LineRect(0);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const Rect rect = LineRect(line);
        bounds = bounds.Including(rect.min).Including(rect.max);
    }
    return bounds;
}

std::optional<Rect> TextLayout::Find(std::string_view word) const {
    // Applied to both sides, so a plain space in either matches a no-break space in the other. One
    // code maps to one code, which keeps the match as long as the word. An empty word finds
    // nothing.
    const auto plain = [](char32_t code) { return code == NoBreakSpace ? U' ' : code; };
    const auto match = std::ranges::search(content.codes, DecodeUtf8(word), {}, plain, plain);
    if (match.empty()) return {};
    const std::size_t begin = match.begin() - content.codes.begin();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // The first line that ends after the match begins is the one that holds it. A match that
        // runs on to the next line is cut at this line's end.
        if (begin < lines[line].end) return RangeRect(line, {begin, std::min(begin + match.size(), lines[line].end)});
    }
    return {};
}

std::vector<std::string> TextLayout::Lines() const {
    std::vector<std::string> result;
    for (const TextRange line : lines)
        result.push_back(EncodeUtf8(content.codes.substr(line.begin, line.end - line.begin)));
    return result;
}

std::vector<TextPicture> TextLayout::Render(float pixelsPerUnit) const {
    std::vector<TextPicture> pictures;
    // An em of less than a pixel draws nothing, and a size of 0 must not reach the division below.
    if (size <= 0 || size * pixelsPerUnit < 1) return pictures;
    pixelsPerUnit = std::min(pixelsPerUnit, MaxPixelsPerEm / size);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::size_t last = lines[line].end;
        // A run ends where the face or the colour changes, since a picture has one of each. The
        // character at `begin` equals itself, so `end` moves on by at least one and the loop ends.
        for (std::size_t begin = lines[line].begin, end = begin; begin < last; begin = end) {
            while (end < last && fonts[end] == fonts[begin] && content.colors[end] == content.colors[begin]) ++end;
            if (auto picture = RenderRun(line, {begin, end}, pixelsPerUnit)) pictures.push_back(std::move(*picture));
        }
    }
    return pictures;
}

void TextLayout::Measure(DeviceLanguage language) {
    const std::u32string_view codes = content.codes;
    offsets.push_back(0);
    for (std::size_t i = 0, run = 0; i < codes.size(); ++i) {
        fonts.push_back(&Font::For(codes[i], language));
        // A run starts afresh at a change of face and on both sides of a line break, so a face is
        // handed only characters that are its own.
        if (fonts[i] != fonts[run] || codes[run] == '\n' || codes[i] == '\n') run = i;
        // There is one offset more than there are characters, which lets Width read the end of the
        // last one. A line break takes no width.
        offsets.push_back(offsets.back() + (codes[i] == '\n' ? 0 : fonts[i]->Advance(codes.substr(run, i + 1 - run))));
    }
}

void TextLayout::BreakLines(const TextStyle& style) {
    // In ems, like the offsets: a box 320 wide at size 32 has room for 10.001.
    const auto room = [&] { return box.Size().x / size + Tolerance; };
    // Shrinking only widens the room.
    LineBreaker breaker(content.codes, offsets, style.language, style.wrap, room());
    while (style.minSize > 0 && size > style.minSize) {
        lines = breaker.Break(room(), false);
        if (Fits()) break;
        // Each round takes off 2% (32, 31.36, 30.73), and the last lands exactly on minSize, which
        // ends the loop. The breaks below then use whatever size came out.
        size = std::max(size * ShrinkStep, style.minSize);
    }
    // Left until the size is settled, so that words are split for the final room and not for one
    // that shrinking would have widened.
    if (style.wrap) breaker.SplitLongWords(room());
    // A line more where the box has room for it, so that lines end with their clauses.
    lines = breaker.Break(room(), align.x == 0.5f, true);
    // Breaks again without the extra line if the first result spills out of the box.
    if (!Fits()) lines = breaker.Break(room(), align.x == 0.5f);
}

float TextLayout::Width(TextRange range) const { return (offsets[range.end] - offsets[range.begin]) * size; }

Rect TextLayout::LineRect(std::size_t line) const {
    const Vec2 extent{Width(lines[line]), LineHeight * size};
    // Each line is aligned by its own width, but all share the height of the whole block.
    const Vec2 blockCorner = box.At(align) - align * Vec2{extent.x, extent.y * lines.size()};
    const Vec2 corner = blockCorner + Vec2{0, extent.y * (lines.size() - 1 - line)};
    return {corner, corner + extent};
}

Rect TextLayout::RangeRect(std::size_t line, TextRange range) const {
    Rect rect = LineRect(line);
    rect.min.x += Width({lines[line].begin, range.begin});
    // Counts from the left edge just moved, so it has to come second.
    rect.max.x = rect.min.x + Width(range);
    return rect;
}

std::optional<TextPicture> TextLayout::RenderRun(std::size_t line, TextRange run, float pixelsPerUnit) const {
    auto [bitmap, origin] =
        fonts[run.begin]->Draw(content.codes.substr(run.begin, run.end - run.begin), size * pixelsPerUnit);
    if (bitmap.texels.empty()) return {};
    // The baseline lies at 0.5 - 0.36 / 1.25 = 0.212 of the line's height, or 8.48 units up a line
    // of 40.
    const Vec2 pen = RangeRect(line, run).At({0, 0.5f - BaselineBelowCentre / LineHeight}) * pixelsPerUnit;
    // Whole pixels keep the letters crisp.
    const Vec2 corner = glm::floor(pen + 0.5f) + Vec2{-std::round(origin.x), origin.y - bitmap.size.y};
    // Only the texels are moved out, so bitmap.size can still be read for the rectangle. Dividing
    // by the same scale brings pixels back to the caller's units.
    return TextPicture{std::make_shared<Texture>(bitmap.size, std::move(bitmap.texels)),
                       {corner / pixelsPerUnit, (corner + Vec2(bitmap.size)) / pixelsPerUnit},
                       content.colors[run.begin]};
}

std::string MissingCharacters(std::string_view text, DeviceLanguage language) {
    std::u32string missing;
    for (const char32_t code : DecodeUtf8(text)) {
        // Control characters such as line breaks are passed over, and a character that is missing
        // twice is listed twice.
        if (code >= ' ' && !Font::For(code, language).Has(code)) missing += code;
    }
    return EncodeUtf8(missing);
}
