#include "engine/text/LineBreaker.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <functional>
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

bool IsChinese(DeviceLanguage language) {
    using enum DeviceLanguage;
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

bool PrefersClauses(DeviceLanguage language) { return language == DeviceLanguage::Japanese || IsChinese(language); }

// In Chinese, 、 parts the things of a list, not clauses.
bool EndsClause(std::u32string_view text, TextRange word, DeviceLanguage language) {
    const std::u32string_view stops = IsChinese(language) ? U"。，！？：；,.!?:;" : U"、。，！？：；,.!?:;";
    std::size_t last = word.end;
    while (last > word.begin + 1 && std::u32string_view(U"」』）)").find(text[last - 1]) != std::u32string_view::npos) {
        --last;
    }
    return last > word.begin && stops.find(text[last - 1]) != std::u32string_view::npos;
}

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
            Phrases(words, {begin, end});
            // Chinese lines may part between any two characters; the dictionary knows where its words end.
            if (IsChinese(language)) WordEnds({begin, end});
        } else {
            words.push_back({begin, last});
        }
        if (words.empty()) words.push_back({begin, begin});
        begin = end + 1;
    }
}

// A word keeps the spaces before it only at the start of its paragraph, and never those after it.
void LineBreaker::Phrases(Words& words, TextRange paragraph) const {
    Boundaries boundaries(UBRK_LINE, BreakLocale(language), text, paragraph);
    for (std::size_t at = paragraph.begin; at < paragraph.end;) {
        std::size_t next = boundaries.Next();
        while (next < paragraph.end && HoldsTogether(text, next, language)) next = boundaries.Next();
        std::size_t wordEnd = next;
        while (wordEnd > at && IsSpace(text[wordEnd - 1])) --wordEnd;
        if (wordEnd > at) words.push_back({words.empty() ? paragraph.begin : at, wordEnd});
        at = next;
    }
}

void LineBreaker::WordEnds(TextRange paragraph) {
    Boundaries dictionary(UBRK_WORD, BreakLocale(language), text, paragraph);
    for (std::size_t at = dictionary.Next(); at < paragraph.end; at = dictionary.Next()) wordEnds.push_back(at);
}

void LineBreaker::SplitLongWords(float width) {
    // Parts each word that is too long where the rules allow, and keeps the rest.
    const auto split = [&](const Words& words, UBreakIteratorType type, const std::string& locale) {
        Words pieces;
        for (const TextRange word : words) {
            // A single letter stays whole, however wide.
            if (Width(word) <= width || word.end == word.begin + 1) {
                pieces.push_back(word);
                continue;
            }
            Boundaries boundaries(type, locale, text, word);
            for (std::size_t at = word.begin; at < word.end;) {
                std::size_t next = boundaries.Next();
                while (type == UBRK_LINE && next < word.end && HoldsTogether(text, next, language, false)) {
                    next = boundaries.Next();
                }
                pieces.push_back({at, next});
                at = next;
            }
        }
        return pieces;
    };
    for (Words& words : paragraphs) {
        // Wherever the rules allow; in Japanese, then anywhere but before small kana and closing marks; and between
        // letters as a last resort, but never inside one that accents or joins build.
        words = split(words, UBRK_LINE, BreakLocale(language));
        if (LooseBreakLocale(language) != BreakLocale(language)) {
            words = split(words, UBRK_LINE, LooseBreakLocale(language));
        }
        words = split(words, UBRK_CHARACTER, BreakLocale(language));
    }
}

std::vector<TextRange> LineBreaker::Break(float width, bool balanced, bool roomy) const {
    std::vector<TextRange> lines;
    for (const Words& phrases : paragraphs) {
        Filler fill = [&](float room) { return Fill(phrases, room); };
        Words whole, clauses;
        // Where the text may part between most letters, a line rather ends with its clause, a line more if there is
        // room for it; else with as many clauses as add no line, or else between words.
        if (PrefersClauses(language)) {
            const std::size_t least = Fill(phrases, width).size();
            whole =
                Group(phrases, width, [&](TextRange word) { return std::ranges::binary_search(wordEnds, word.end); });
            clauses = Group(whole, width, [&](TextRange word) { return EndsClause(text, word, language); });
            const auto byClauses = FillClauses(whole, width);
            if (byClauses.size() <= least ||
                (roomy && byClauses.size() == least + 1 && ClauseEnds(byClauses) > ClauseEnds(Fill(phrases, width)))) {
                fill = [&](float room) { return FillClauses(whole, room); };
            } else if (Fill(clauses, width).size() == least) {
                fill = [&](float room) { return Fill(clauses, room); };
            } else if (Fill(whole, width).size() == least) {
                fill = [&](float room) { return Fill(whole, room); };
            }
        }
        const auto filled = fill(balanced ? BalancedWidth(fill, width) : width);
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

// Each clause on the line before where it fits, else on a line of its own, else in its words from a new line.
std::vector<TextRange> LineBreaker::FillClauses(const Words& words, float width) const {
    std::vector<TextRange> lines;
    for (std::size_t first = 0, i = 0; i < words.size(); ++i) {
        if (i + 1 < words.size() && !EndsClause(text, words[i], language)) continue;
        const TextRange clause{words[first].begin, words[i].end};
        if (!lines.empty() && Width({lines.back().begin, clause.end}) <= width) {
            lines.back().end = clause.end;
        } else if (Width(clause) <= width) {
            lines.push_back(clause);
        } else {
            // Evened out, so that its last line is not a word alone.
            const Words inside(words.begin() + static_cast<std::ptrdiff_t>(first),
                               words.begin() + static_cast<std::ptrdiff_t>(i + 1));
            const auto parts = Fill(inside, BalancedWidth([&](float room) { return Fill(inside, room); }, width));
            lines.insert(lines.end(), parts.begin(), parts.end());
        }
        first = i + 1;
    }
    return lines;
}

// The words joined into runs, each ending with a word that `ends`: a run whole where it fits the line, else in its
// words.
LineBreaker::Words LineBreaker::Group(const Words& words, float width,
                                      const std::function<bool(TextRange)>& ends) const {
    Words runs;
    for (std::size_t first = 0, i = 0; i < words.size(); ++i) {
        if (i + 1 < words.size() && !ends(words[i])) continue;
        const TextRange run{words[first].begin, words[i].end};
        if (Width(run) <= width) {
            runs.push_back(run);
        } else {
            runs.insert(runs.end(), words.begin() + static_cast<std::ptrdiff_t>(first),
                        words.begin() + static_cast<std::ptrdiff_t>(i + 1));
        }
        first = i + 1;
    }
    return runs;
}

std::size_t LineBreaker::ClauseEnds(const std::vector<TextRange>& lines) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(lines, [&](TextRange line) { return EndsClause(text, line, language); }));
}

// The narrowest width that needs no more lines than `width` does, and where lines end with their clauses, ends as many
// with them.
float LineBreaker::BalancedWidth(const Filler& fill, float width) const {
    const auto lines = fill(width);
    const std::size_t count = lines.size();
    const std::size_t ends = ClauseEnds(lines);
    float tooNarrow = 0;
    for (int step = 0; step < 10 && count > 1; ++step) {
        const float middle = (tooNarrow + width) / 2;
        const auto narrower = fill(middle);
        const bool worse = narrower.size() > count || (PrefersClauses(language) && ClauseEnds(narrower) < ends);
        (worse ? tooNarrow : width) = middle;
    }
    return width;
}
