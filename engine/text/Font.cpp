/*
 * Measures and draws text with one Latin font and one East Asian collection, and checks that their
 * files are sound. A lookup by character and language yields a face from a table that lives as
 * long as the program; callers then ask that face for advances in ems and for trimmed bitmaps at a
 * pixel size. Measuring and drawing share one library font and its current size, so both set the
 * size before they use it. The checks open the files on their own, throw on the first fault found,
 * and leave the shared faces alone.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/BrokenFiles.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/draw/SdlHandle.h"
#include "engine/text/Utf8.h"

namespace {

constexpr const char* LatinFile = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* EastAsianFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// The order of the faces in the collection.
enum EastAsianFace { Japanese, Korean, Simplified, Traditional };

// The faces are designed on a grid of this many units, so at this size their widths are exact.
constexpr float MeasuringSize = 1000;
// Sizes are whole points; a low resolution makes a point a fraction of a pixel.
constexpr int PointsPerPixel = 24;
// Comes to 3 dots per inch, so a point is 3/72 = 1/24 of a pixel.
constexpr int Dpi = 72 / PointsPerPixel;

// The result serves both as the key of the opened faces and as the index into the collection;
// nothing stands for the Latin face.
std::optional<EastAsianFace> EastAsianFaceOf(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Japanese:
            return Japanese;
        case DeviceLanguage::Korean:
            return Korean;
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified:
            return Simplified;
        case DeviceLanguage::ChineseTraditional:
            return Traditional;
        default:
            return {};
    }
}

// A font is built in place the first time its key is asked for. A map never moves its entries, so
// the references handed out stay valid. A face that failed to open keeps its entry too, so it is
// not tried again.
Font& Open(std::optional<EastAsianFace> eastAsian) {
    static std::map<std::optional<EastAsianFace>, Font> fonts;
    return fonts.try_emplace(eastAsian, eastAsian ? EastAsianFile : LatinFile, eastAsian ? *eastAsian : 0)
        .first->second;
}

// Spaces on both sides keep ink that overhangs, as in "j" and "f", from shifting or widening the text.
std::string Padded(std::u32string_view text) { return ' ' + EncodeUtf8(text) + ' '; }

// `origin` is where the baseline starts on the surface; the result gives the same point measured
// from the corner of the trimmed bitmap.
Font::Drawing Trimmed(const SDL_Surface& surface, Vec2 origin) {
    const auto alphaAt = [&](int x, int y) -> std::uint8_t {
        // Blended text comes as 32-bit pixels with alpha in the top byte. The pitch counts bytes
        // and may include padding at the end of a row, so it, not the width, leads to the next
        // row.
        return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
    };
    Region ink;
    for (int y = 0; y < surface.h; ++y) {
        int left = 0, right = surface.w;
        while (left < right && alphaAt(left, y) == 0) ++left;
        while (left < right && alphaAt(right - 1, y) == 0) --right;
        // In a blank row `left` runs all the way to `right`, so the row adds nothing.
        if (left < right) ink = ink.Including({{left, y}, {right, y + 1}});
    }
    // Text of spaces alone ends here, with an empty bitmap.
    if (ink.Empty()) return {};

    constexpr int border = 2;
    // With ink from (5, 3) the corner is (3, 1): the first ink lands at (2, 2), and an origin of
    // (7, 20) becomes (4, 19).
    const glm::ivec2 corner = ink.min - border;
    // The loop below writes alpha alone, so the white of the letters comes from this fill.
    Bitmap bitmap = Bitmap::Filled(ink.Size() + 2 * border, {255, 255, 255, 0});
    for (int y = ink.min.y; y < ink.max.y; ++y) {
        for (int x = ink.min.x; x < ink.max.x; ++x) bitmap.At(x - corner.x, y - corner.y).a = alphaAt(x, y);
    }
    return {std::move(bitmap), origin - Vec2(corner)};
}

/// A big-endian number of `bytes` at `offset`, or nothing past the end.
std::optional<std::uint32_t> BigEndian(std::ifstream& in, std::uint32_t offset, int bytes) {
    std::array<unsigned char, 4> read{};
    in.seekg(offset);
    // A failed read would make all later ones on this stream fail as well, so its state is cleared
    // before returning.
    if (!in.read(reinterpret_cast<char*>(read.data()), bytes)) {
        in.clear();
        return std::nullopt;
    }
    std::uint32_t value = 0;
    // The bytes 01 02 give 1 * 256 + 2 = 258. `bytes` may be 4 at most, the size of the buffer.
    for (int i = 0; i < bytes; ++i) value = value << 8 | read.at(i);
    return value;
}

/// How far the tables of the face whose directory begins at `directory` reach, or nothing if the directory itself is
/// cut off. A file cut short still opens, and only its glyphs fail.
std::optional<std::uint64_t> TablesEnd(std::ifstream& in, std::uint32_t directory) {
    constexpr int HeaderSize = 12, RecordSize = 16;
    const auto count = BigEndian(in, directory + 4, 2);
    if (!count) return std::nullopt;
    // The directory counts as well: one at 0 with 10 tables reaches to 12 + 10 * 16 = 172, even if
    // its tables end sooner.
    std::uint64_t end = directory + HeaderSize + std::uint64_t{*count} * RecordSize;
    for (std::uint32_t table = 0; table < *count; ++table) {
        const std::uint32_t record = directory + HeaderSize + table * RecordSize;
        const auto offset = BigEndian(in, record + 8, 4);
        const auto length = BigEndian(in, record + 12, 4);
        if (!offset || !length) return std::nullopt;
        // Offsets count from the start of the file, in a collection too, so the result compares
        // directly with the file's size. The sum is made in 64 bits, as two 32-bit numbers can
        // overflow.
        end = std::max(end, std::uint64_t{*offset} + *length);
    }
    return end;
}

/// Where a glyph's ink lies and how far it moves the pen, in ems.
struct Shape {
    // `left` and `right` count from the pen, `bottom` and `top` from the baseline, so a descender
    // has a negative `bottom`.
    float left, right, bottom, top, advance;
    float Width() const { return right - left; }
};

// Measured at a size that makes an em this many pixels, so that the bounds below keep two decimals.
constexpr int CheckingSize = 100;

}  // namespace

struct Font::Face {
    // The library counts its users, so it closes with the last face.
    Face() { TTF_Init(); }
    ~Face() {
        // The font goes before the library that it was opened with.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    // Stays null if the file could not be opened; the methods of Font test for that before they
    // use it.
    TTF_Font* font = nullptr;
    std::string file;
};

bool Font::IsEastAsian(DeviceLanguage language) { return EastAsianFaceOf(language).has_value(); }

Font& Font::For(char32_t code, DeviceLanguage language) {
    Font& own = Open(EastAsianFaceOf(language));
    // Control characters such as '\n' stay with the language's own face and never cause a second
    // one to be opened.
    if (code < ' ' || own.Has(code)) return own;
    // The simplified face sets fullwidth punctuation close to the word before it.
    Font& other = IsEastAsian(language) ? Open(std::nullopt) : Open(Simplified);
    // If neither face has the character, the language's own one is returned, so the caller gets a
    // face in every case.
    return other.Has(code) ? other : own;
}

void Font::CheckFiles() {
    for (const char* file : {LatinFile, EastAsianFile}) CheckFile(file);
    CheckShapes(LatinFile, 0, false);
    for (const EastAsianFace face : {Japanese, Korean, Simplified, Traditional}) CheckShapes(EastAsianFile, face, true);
}

void Font::CheckFile(const std::filesystem::path& file) {
    const RegularFile opened(file);
    // No error code on a file that did not open means that it was refused for its kind, not that
    // opening failed.
    if (!opened.IsOpen() && opened.Error() == 0) {
        throw ResourceError(file, fmt::format("The font {} is not a regular file", file.string()));
    }
    std::ifstream in;
    // If this is skipped, the read below fails on the closed stream, and the reason is sorted out
    // at the end.
    if (opened.IsOpen()) in.open(opened.Reopenable(), std::ios::binary);
    const int openError = opened.Error();
    std::string start(4, '\0');
    in.read(start.data(), std::ssize(start));
    // TrueType, OpenType, a collection of faces, and Apple's TrueType.
    const bool font =
        in && (start == std::string("\0\1\0\0", 4) || start == "OTTO" || start == "ttcf" || start == "true");
    std::error_code missing;
    if (font) {
        const std::uint64_t size = std::filesystem::file_size(file, missing);
        // A file with a single face has its directory at the very start.
        std::vector<std::uint32_t> directories{0};
        // A collection holds its number of faces at byte 8 and then one offset for each from byte
        // 12, so the third face's is at byte 20.
        if (start == "ttcf") {
            const auto faces = BigEndian(in, 8, 4).value_or(0);
            directories.clear();
            for (std::uint32_t i = 0; i < faces; ++i) directories.push_back(BigEndian(in, 12 + 4 * i, 4).value_or(~0u));
        }
        for (const std::uint32_t directory : directories) {
            const auto end = TablesEnd(in, directory);
            if (end && *end <= size) continue;
            throw ResourceError(file, fmt::format("The font {} is cut short: it has {} bytes of {}", file.string(),
                                                  size, end ? std::to_string(*end) : "more"));
        }
        // A collection that lists no faces has nothing to check and falls through to be refused as
        // no font.
        if (!directories.empty()) return;
    }
    // Passing the error code keeps this from throwing. The order of the cases below matters: the
    // size means nothing if the file is missing, and an empty file also fails to read, so it is
    // told apart first.
    const auto size = std::filesystem::file_size(file, missing);
    ThrowIfOutOfFiles(file, openError);
    throw ResourceError(file, fmt::format("The font {} {}", file.string(),
                                          missing     ? "is missing"
                                          : size == 0 ? "is empty"
                                          : !in       ? "cannot be read"
                                                      : "is no font"));
}

void Font::CheckShapes(const std::filesystem::path& file, int index, bool eastAsian) {
    const auto damaged = [&](const std::string& what) {
        return ResourceError(file, fmt::format("The font {} is damaged: {}", file.string(), what));
    };
    // Owned by this call, so the font closes on every throw below as well.
    Face face;
    face.font = TTF_OpenFontIndex(file.c_str(), CheckingSize, index);
    if (!face.font) {
        ThrowIfOutOfFiles(file);
        throw damaged(fmt::format("it cannot be opened ({})", TTF_GetError()));
    }
    const float em = CheckingSize;
    const float ascent = static_cast<float>(TTF_FontAscent(face.font)) / em;
    const float descent = static_cast<float>(TTF_FontDescent(face.font)) / em;
    // Descent is negative below the baseline, hence its bounds from -0.6 to 0 and the changed sign
    // in the message.
    if (ascent < 0.6f || ascent > 1.6f || descent > 0 || descent < -0.6f)
        throw damaged(fmt::format("its lines reach {:.2f} ems up and {:.2f} down", ascent, -descent));

    // Throws on the first test that a character fails, and otherwise returns its measures in ems,
    // for the comparisons between letters.
    const auto shape = [&](char32_t code) {
        const std::string name = EncodeUtf8(std::u32string(1, code));
        // Asked first, since a font may supply its sign for missing characters in place of one
        // that it lacks.
        if (TTF_GlyphIsProvided32(face.font, code) == 0) throw damaged(fmt::format("it has no \"{}\"", name));
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        if (TTF_GlyphMetrics32(face.font, code, &left, &right, &bottom, &top, &advance) != 0)
            throw damaged(fmt::format("its \"{}\" cannot be read ({})", name, TTF_GetError()));
        const Shape found{left / em, right / em, bottom / em, top / em, advance / em};
        if (found.advance < 0.15f || found.advance > 1.5f)
            throw damaged(fmt::format("its \"{}\" is {:.2f} ems wide", name, found.advance));
        if (found.right <= found.left || found.top <= found.bottom)
            throw damaged(fmt::format("its \"{}\" has no outline", name));
        if (found.left < -0.3f || found.right > found.advance + 0.3f || found.bottom < -0.5f || found.top > 1.2f)
            throw damaged(fmt::format("its \"{}\" lies outside its place", name));
        return found;
    };
    // Letters that differ in every font: a narrow and a wide one, one with a descender, one of x-height.
    const Shape a = shape(U'A'), w = shape(U'W'), i = shape(U'i'), g = shape(U'g'), o = shape(U'o');
    // A font that draws the same box for every letter fails at once, as its "i" is then as wide as
    // its "W".
    if (i.Width() > 0.5f * w.Width() || g.bottom > -0.1f || a.bottom < -0.05f || o.top >= a.top)
        throw damaged("its letters come out of one shape");
    // A garbled table of outlines loses single letters, which leave gaps in the text.
    for (const std::string_view set : {"AZ", "az", "09"}) {
        // Each pair is the first and last character of a run, both included.
        for (char32_t code = static_cast<unsigned char>(set[0]); code <= static_cast<unsigned char>(set[1]); ++code) {
            shape(code);
        }
    }
    if (!eastAsian) return;
    for (const char32_t code : {U'あ', U'ア', U'日', U'中', U'한'}) {
        const Shape found = shape(code);
        // These characters fill a square of about one em, so the bounds are tighter than for
        // letters.
        if (found.advance < 0.8f || found.advance > 1.2f || found.Width() < 0.4f || found.top - found.bottom < 0.4f)
            throw damaged(fmt::format("its \"{}\" is out of shape", EncodeUtf8(std::u32string(1, code))));
    }
}

Font::Font(const char* file, int index) : face(std::make_unique<Face>()) {
    face->file = file;
    const RegularFile opened(file);
    errno = opened.Error();
    // The 12 points only serve to open the face: `size` starts at 0, so the first Resize to a real
    // size replaces them.
    face->font = opened.IsOpen() ? TTF_OpenFontIndex(opened.Reopenable().c_str(), 12, index) : nullptr;
    if (!face->font) {
        if (const auto outOfFiles = OutOfFiles(file)) {
            Log::Error("{}", *outOfFiles);
        } else {
            BrokenFiles::Report(file, fmt::format("Cannot open the font {}: {}", file,
                                                  opened.IsOpen() ? TTF_GetError() : opened.Problem()));
        }
    }
    if (face->font) TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT_SUBPIXEL);
}

// Defined here because the unique_ptr needs the whole of Face to delete it, and the header only
// declares it.
Font::~Font() = default;

// A face that did not open has no characters, which makes For turn to the other one.
bool Font::Has(char32_t code) const { return face->font && TTF_GlyphIsProvided32(face->font, code); }

float Font::Advance(std::u32string_view text) {
    // Kerning looks at the character before, and in Korean across a space too.
    const std::size_t reach = text.size() > 2 && text[text.size() - 2] == ' ' ? 3 : 2;
    // Only the characters that can affect the last one's width remain, so "abc" and "xbc" share
    // the entry "bc", while "a b" keeps all three.
    text.remove_prefix(text.size() - std::min(text.size(), reach));
    const auto [entry, isNew] = advances.try_emplace(std::u32string(text));
    // The spaces around both strings cancel out, so "AV" yields the width of V plus its kerning
    // after A. Empty text yields 0.
    if (isNew) entry->second = PaddedWidth(text) - PaddedWidth(text.substr(0, text.size() - 1));
    return entry->second;
}

Font::Drawing Font::Draw(std::u32string_view text, float pixelsPerEm) {
    if (!face->font) return {};
    // Must come before Resize: an advance not yet known is measured at MeasuringSize and leaves
    // the font at that size.
    const float padding = Advance(U" ") * pixelsPerEm;
    Resize(pixelsPerEm);
    const SdlHandle<SDL_Surface> surface(
        TTF_RenderUTF8_Blended(face->font, Padded(text).c_str(), {255, 255, 255, 255}));
    if (!surface) {
        // A glyph whose outline is damaged fails the whole text.
        BrokenFiles::Report(face->file, fmt::format("Cannot draw \"{}\" with the font {}: {}", EncodeUtf8(text),
                                                    face->file, TTF_GetError()));
        return {};
    }
    // The baseline lies one ascent below the top of the surface, and the text starts after the
    // space that Padded puts before it.
    return Trimmed(*surface, {padding, TTF_FontAscent(face->font)});
}

void Font::Resize(float pixelsPerEm) {
    // Measuring and drawing both pass through here, and `size` always tells what the font is set
    // to, so runs of calls at one size skip the change.
    if (pixelsPerEm == size || !face->font) return;
    size = pixelsPerEm;
    // 20.5 pixels become 492 points, and 492 * 3 / 72 is 20.5 again.
    TTF_SetFontSizeDPI(face->font, static_cast<int>(std::lround(size * PointsPerPixel)), Dpi, Dpi);
}

// The width in ems, with the two added spaces included; callers subtract two such widths to be rid
// of them.
float Font::PaddedWidth(std::u32string_view text) {
    if (!face->font) return 0;
    Resize(MeasuringSize);
    int width = 0;
    if (TTF_SizeUTF8(face->font, Padded(text).c_str(), &width, nullptr) != 0) {
        BrokenFiles::Report(face->file, fmt::format("Cannot measure \"{}\" with the font {}: {}", EncodeUtf8(text),
                                                    face->file, TTF_GetError()));
    }
    return width / MeasuringSize;
}
