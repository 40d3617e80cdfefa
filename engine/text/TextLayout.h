#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Texture.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Markup.h"

class Font;

/// Lengths are in the caller's units, whatever those are.
struct TextStyle {
    DeviceLanguage language = DeviceLanguage::English;  ///< Chooses the face; another fills in what it lacks.
    float size = 32;                                    ///< The height of an em.
    float minSize = 0;                                  ///< If above 0, the text shrinks this far to fit its box.
    Vec2 align{0.5f, 0.5f};                             ///< 0 is left or bottom, 1 is right or top.
    bool wrap = true;
    bool rich = true;  ///< Whether <color=green> and <color=#rrggbb[aa]> are markup.

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of one line in one face and one colour, drawn white to be tinted.
struct TextPicture {
    std::shared_ptr<Texture> texture;
    Rect rect;
    std::optional<Color> color;
};

/// A text broken into lines and placed in a box (y up). The layout is the same at every resolution.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The size after shrinking.
    float FontSize() const;
    /// False if the text spills out of its box.
    bool Fits() const;
    /// Around all lines; for an empty text, a line of no width where it would begin.
    Rect Bounds() const;
    /// Where the first occurrence of `word` stands, one line high. No-break spaces keep a phrase on one line.
    std::optional<Rect> Find(std::string_view word) const;
    /// The text of each line, as it is drawn.
    std::vector<std::string> Lines() const;
    std::vector<TextPicture> Render(float pixelsPerUnit) const;

private:
    void Measure(DeviceLanguage language);
    void BreakLines(const TextStyle& style);
    float Width(TextRange range) const;
    Rect LineRect(std::size_t line) const;
    Rect RangeRect(std::size_t line, TextRange range) const;
    std::optional<TextPicture> RenderRun(std::size_t line, TextRange run, float pixelsPerUnit) const;

    ColoredText content;
    Rect box;
    Vec2 align;
    float size;
    std::vector<Font*> fonts;    ///< For each character.
    std::vector<float> offsets;  ///< Ems from the start of the text to each character, and to the end.
    std::vector<TextRange> lines;
};

/// The characters of `text` that no face has.
std::string MissingCharacters(std::string_view text, DeviceLanguage language);
