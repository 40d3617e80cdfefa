#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceLanguage.h"

/// The characters from `begin` up to but not including `end`.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Chooses where the lines of one text end, at the places that the language's own rules allow.
class LineBreaker {
public:
    /// `offsets` holds where each character starts, and where the last one ends. Without `wrap`, only '\n' ends a line.
    /// `narrowest` is the least width that it will be asked to fill: a line no wider is never looked into.
    LineBreaker(std::u32string_view text, std::span<const float> offsets, DeviceLanguage language, bool wrap,
                float narrowest);

    /// Lets the words that are longer than `width` break between any two letters.
    void SplitLongWords(float width);
    /// As few lines as `width` allows, and at least one. `balanced` evens out their lengths. With `roomy`, one line
    /// more may be taken so that a clause too long for the rest of its line starts the next.
    std::vector<TextRange> Break(float width, bool balanced, bool roomy = false) const;

private:
    using Words = std::vector<TextRange>;

    float Width(TextRange range) const { return offsets[range.end] - offsets[range.begin]; }
    void Phrases(Words& words, TextRange paragraph) const;
    void WordEnds(TextRange paragraph);
    using Filler = std::function<std::vector<TextRange>(float width)>;

    std::vector<TextRange> Fill(const Words& words, float width) const;
    std::vector<TextRange> FillClauses(const Words& words, float width) const;
    Words Group(const Words& words, float width, const std::function<bool(TextRange)>& ends) const;
    float BalancedWidth(const Filler& fill, float width) const;
    /// How many of `lines` end with a clause.
    std::size_t ClauseEnds(const std::vector<TextRange>& lines) const;

    std::u32string_view text;
    std::span<const float> offsets;
    DeviceLanguage language;
    std::vector<Words> paragraphs;
    /// Where the dictionary's words end, in order, for a language that writes no spaces between them.
    std::vector<std::size_t> wordEnds;
};
