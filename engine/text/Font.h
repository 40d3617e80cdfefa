#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw/Bitmap.h"
#include "engine/platform/DeviceLanguage.h"

/// One typeface. Faces are opened on first use and stay open.
class Font {
public:
    /// White text, trimmed to its ink and a clear border.
    struct Drawing {
        Bitmap bitmap;  ///< Empty if nothing shows.
        Vec2 origin;    ///< Where the baseline starts, in pixels from the top left.
    };

    /// Whether `language` is Chinese, Japanese or Korean.
    static bool IsEastAsian(DeviceLanguage language);
    /// The language's own face, or the other one if only that has `code`.
    static Font& For(char32_t code, DeviceLanguage language);
    /// Throws ResourceError, naming the file, unless each face is there and begins as a font file does.
    static void CheckFiles();
    /// Throws ResourceError unless `file` is there, begins as a font file does, and holds all of its tables.
    static void CheckFile(const std::filesystem::path& file);
    /// Throws ResourceError, naming the file, if a few of the game's own characters come out of face `index` as no
    /// sound font draws them: missing, giant, empty, out of place, or all of one shape. With `eastAsian`, kana,
    /// hanzi and hangul too.
    static void CheckShapes(const std::filesystem::path& file, int index, bool eastAsian);

    /// `index` chooses a face from a collection. A face that cannot be opened is reported once and draws nothing.
    Font(const char* file, int index);
    ~Font();

    bool Has(char32_t code) const;
    /// How many ems the last character of `text` adds to it, kerning included.
    float Advance(std::u32string_view text);
    Drawing Draw(std::u32string_view text, float pixelsPerEm);

private:
    void Resize(float pixelsPerEm);
    float PaddedWidth(std::u32string_view text);

    struct Face;
    std::unique_ptr<Face> face;
    float size = 0;
    std::unordered_map<std::u32string, float> advances;
};
