#include "engine/text/LineBreaker.h"

#include <unicode/ubrk.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/Typography.h"

namespace {

struct CloseIterator {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, CloseIterator>;

/// The places where a stretch of a text may be parted, in order, the last being its end.
class Boundaries {
public:
    // Iterators are opened on the first text that needs them, so that they cost the launch nothing.
    Boundaries(UBreakIteratorType type, const std::string& locale, std::u32string_view text, TextRange range)
        : lock(mutex), iterator(Open(type, locale)) {
        for (std::size_t i = range.begin; i < range.end; ++i) {
            indices.resize(utf16.size() + 1, i);
            const auto code = static_cast<UChar32>(text[i]);
            if (code > 0xffff) {
                utf16 += static_cast<char16_t>(U16_LEAD(code));
                utf16 += static_cast<char16_t>(U16_TRAIL(code));
            } else {
                utf16 += static_cast<char16_t>(code);
            }
        }
        indices.resize(utf16.size() + 1, range.end);
        if (!iterator) return;
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(iterator, utf16.data(), static_cast<int32_t>(utf16.size()), &status);
        if (U_FAILURE(status)) iterator = nullptr;
    }

    /// The next place, or the end of the range once there are no more.
    std::size_t Next() {
        if (iterator) {
            const int32_t next = ubrk_next(iterator);
            position = next == UBRK_DONE ? utf16.size() : static_cast<std::size_t>(next);
        } else {
            // Without rules, after spaces.
            position = std::min(utf16.find(u' ', position), utf16.size());
            position = std::min(utf16.find_first_not_of(u' ', position), utf16.size());
        }
        return indices[position];
    }

private:
    static UBreakIterator* Open(UBreakIteratorType type, const std::string& locale) {
        static std::map<std::pair<UBreakIteratorType, std::string>, Iterator> opened;
        auto [entry, added] = opened.try_emplace({type, locale});
        if (added) {
            UErrorCode status = U_ZERO_ERROR;
            entry->second.reset(ubrk_open(type, locale.c_str(), nullptr, 0, &status));
            if (U_FAILURE(status)) {
                Log::Warning("no text boundary rules for '{}': {}", locale, u_errorName(status));
                entry->second.reset();
            }
        }
        return entry->second.get();
    }

    static inline std::mutex mutex;
    // The iterators are shared, and each reads the text that it was given last.
    std::scoped_lock<std::mutex> lock;
    UBreakIterator* iterator;
    std::size_t position = 0;
    std::u16string utf16;
    std::vector<std::size_t> indices;  ///< For each UTF-16 unit, the character that it belongs to.
};

}  // namespace

LineBreaker::LineBreaker(std::u32string_view text, std::span<const float> offsets, DeviceLanguage language, bool wrap,
                         float narrowest)
    : text(text), offsets(offsets), language(language) {
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        Words& words = paragraphs.emplace_back();
        std::size_t last = end;
        while (wrap && last > begin && IsSpace(text[last - 1])) --last;
        // Most texts fit their line, and need no rules at all.
        if (wrap && Width({begin, last}) > narrowest) {
            Boundaries boundaries(UBRK_LINE, BreakLocale(language), text, {begin, end});
            // A word keeps the spaces before it only at the start of its paragraph, and never those after it.
            for (std::size_t at = begin; at < end;) {
                std::size_t next = boundaries.Next();
                while (next < end && HoldsTogether(text, next, language)) next = boundaries.Next();
                std::size_t wordEnd = next;
                while (wordEnd > at && IsSpace(text[wordEnd - 1])) --wordEnd;
                if (wordEnd > at) words.push_back({words.empty() ? begin : at, wordEnd});
                at = next;
            }
        } else {
            words.push_back({begin, last});
        }
        if (words.empty()) words.push_back({begin, begin});
        begin = end + 1;
    }
}

void LineBreaker::SplitLongWords(float width) {
    const auto split = [&](TextRange word, UBreakIteratorType type, const std::string& locale, Words& pieces) {
        Boundaries boundaries(type, locale, text, word);
        for (std::size_t at = word.begin; at < word.end;) {
            const std::size_t next = boundaries.Next();
            pieces.push_back({at, next});
            at = next;
        }
    };
    for (Words& words : paragraphs) {
        Words result;
        for (const TextRange word : words) {
            Words pieces;
            // Wherever the rules allow, before letters are parted.
            if (Width(word) > width) {
                split(word, UBRK_LINE, LooseBreakLocale(language), pieces);
            } else {
                pieces.push_back(word);
            }
            for (const TextRange piece : pieces) {
                // Between letters as a last resort, but never inside one that accents or joins build.
                if (Width(piece) > width && piece.end > piece.begin + 1) {
                    split(piece, UBRK_CHARACTER, BreakLocale(language), result);
                } else {
                    result.push_back(piece);
                }
            }
        }
        words = std::move(result);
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
