#include "tools/play/Script.h"

#include <fmt/core.h>

#include <sys/stat.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "core/Game.h"
#include "engine/base/Parse.h"
#include "engine/base/RegularFile.h"

namespace {

/// Ten minutes of the game's time, far more than a script waits, yet a loop of frames that ends.
constexpr float LongestWait = 600;
/// Far more than a script needs, and few enough to play them without running out of stack.
constexpr std::size_t DeepestBlock = 20;
/// The longest script is a few kilobytes; each byte of one takes some thirty in memory once it is read.
constexpr off_t LargestScript = 1 << 20;

template <class Number>
Number Parsed(std::string_view text) {
    const auto number = ParseNumber<Number>(text);
    // Infinity and not-a-number have no place in a finger's path or a wait.
    if (!number || !std::isfinite(static_cast<double>(*number)))
        throw Failure(fmt::format("expected a number, found \"{}\"", text));
    return *number;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

std::vector<Command> ReadScript(const std::filesystem::path& file) {
    // A fifo would wait for a writer for ever.
    const RegularFile opened(file);
    struct stat status {};
    if (!opened.IsOpen() || fstat(opened.Descriptor(), &status) != 0)
        throw Failure(fmt::format("{}:0: cannot be read: {}", file.string(), opened.Problem()));
    if (status.st_size > LargestScript) {
        throw Failure(fmt::format("{}:0: expected a script of at most {} bytes, found {}", file.string(), LargestScript,
                                  status.st_size));
    }
    const auto text = opened.ReadAll();
    if (!text || std::ssize(*text) > LargestScript)
        throw Failure(fmt::format("{}:0: cannot be read whole", file.string()));
    std::istringstream in(*text);
    std::vector<Command> open(1);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        Command command{fmt::format("{}:{}", file.string(), ++number), SplitWords(line)};
        if (command.words.empty()) continue;
        const std::string verb = command.words[0];
        if (verb == "repeat" || verb == "while" || verb == "if") {
            if (open.size() > DeepestBlock)
                throw Failure(fmt::format("{}: expected at most {} blocks one inside another, found more",
                                          command.where, DeepestBlock));
            open.push_back(std::move(command));
            continue;
        }
        if (verb == "end" && open.size() > 1) {
            command = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(command));
    }
    if (open.size() > 1) throw Failure(open.back().where + ": expected \"end\", found the end of the file");
    return std::move(open[0].body);
}

std::string Words::Word() {
    if (!Any()) throw Failure("expected another word, found the end of the line");
    return words[next++];
}

bool Words::Accept(std::string_view word) {
    if (!Any() || words[next] != word) return false;
    ++next;
    return true;
}

float Words::Number(std::optional<float> fallback) { return fallback && !Any() ? *fallback : Parsed<float>(Word()); }
float Words::Seconds(std::optional<float> fallback) {
    const float seconds = Number(fallback);
    if (seconds < 0 || seconds > LongestWait)
        throw Failure(fmt::format("expected seconds from 0 to {}, found {}", LongestWait, seconds));
    return seconds;
}
int Words::Integer(std::optional<int> fallback) { return fallback && !Any() ? *fallback : Parsed<int>(Word()); }

void Words::Finish() const {
    if (Any()) throw Failure(fmt::format("expected the end of the line, found \"{}\"", words[next]));
}

Vec2 ParsePair(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == text.npos) throw Failure(fmt::format("expected two numbers and '{}', found \"{}\"", separator, text));
    return {Parsed<float>(text.substr(0, at)), Parsed<float>(text.substr(at + 1))};
}

PixelSize ParseScreen(std::string_view text) {
    const Vec2 sides = ParsePair(text, 'x');
    // Compared as numbers first, as a side too large for an int cannot be made one.
    const bool fits = glm::all(glm::greaterThanEqual(sides, Vec2(0))) &&
                      glm::all(glm::lessThanEqual(sides, Vec2(LargestScreenSide))) && glm::floor(sides) == sides;
    const PixelSize screen = fits ? PixelSize(sides) : PixelSize{};
    if (!FitsScreen(screen)) {
        throw Failure(
            fmt::format("expected an upright screen with sides from {} to {} pixels, such as 750x1334, found "
                        "\"{}\"",
                        SmallestScreenSide, LargestScreenSide, text));
    }
    return screen;
}
