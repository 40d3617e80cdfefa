#include "engine/text/LineBreaker.h"

#include "engine/text/Typography.h"

LineBreaker::LineBreaker(std::u32string_view text, std::span<const float> offsets, bool wrap)
    : offsets(offsets), paragraphs{Words(1)} {
    for (std::size_t i = 0; i < text.size(); ++i) {
        Words& words = paragraphs.back();
        if (text[i] == '\n') {
            paragraphs.push_back({TextRange{i + 1, i + 1}});
        } else if (!wrap || !IsSpace(text[i])) {
            const bool begun = words.back().end > words.back().begin;
            if (wrap && begun && CanBreakBetween(text[i - 1], text[i])) words.push_back({i, i});
            words.back().end = i + 1;
        }
    }
}

void LineBreaker::SplitLongWords(float width) {
    for (Words& words : paragraphs) {
        Words split;
        for (const TextRange word : words) {
            if (Width(word) <= width || word.begin == word.end) {
                split.push_back(word);
            } else {
                for (std::size_t i = word.begin; i < word.end; ++i) split.push_back({i, i + 1});
            }
        }
        words = std::move(split);
    }
}

std::vector<TextRange> LineBreaker::Break(float width, bool balanced) const {
    std::vector<TextRange> lines;
    for (const Words& words : paragraphs) {
        const auto filled = Fill(words, balanced ? BalancedWidth(words, width) : width);
        lines.insert(lines.end(), filled.begin(), filled.end());
    }
    return lines;
}

std::vector<TextRange> LineBreaker::Fill(const Words& words, float width) const {
    std::vector<TextRange> lines;
    for (const TextRange word : words) {
        if (lines.empty() || Width({lines.back().begin, word.end}) > width) lines.push_back(word);
        lines.back().end = word.end;
    }
    return lines;
}

// The narrowest width that needs no more lines than `width` does.
float LineBreaker::BalancedWidth(const Words& words, float width) const {
    const std::size_t count = Fill(words, width).size();
    float tooNarrow = 0;
    for (int step = 0; step < 10 && count > 1; ++step) {
        const float middle = (tooNarrow + width) / 2;
        (Fill(words, middle).size() > count ? tooNarrow : width) = middle;
    }
    return width;
}
