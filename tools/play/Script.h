#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/Device.h"

/// The script did not find what it expected, or cannot be understood.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a play script. "repeat", "while" and "if" hold the lines up to their "end".
struct Command {
    std::string where;  ///< "FILE:LINE"
    std::vector<std::string> words;
    std::vector<Command> body;
};

/// Throws Failure, naming the file and the line.
std::vector<Command> ReadScript(const std::filesystem::path& file);

/// Hands out a command's words one by one. A missing or malformed one is a Failure.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words(std::move(words)) {}

    bool Any() const { return next < words.size(); }
    std::string Word();
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    float Number(std::optional<float> fallback = {});
    /// A number from 0 to ten minutes.
    float Seconds(std::optional<float> fallback = {});
    int Integer(std::optional<int> fallback = {});
    /// Fails if any is left.
    void Finish() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// Two numbers with `separator` between them, such as "750x1334".
Vec2 ParsePair(std::string_view text, char separator);
/// A screen that the game takes, such as "750x1334"; any other is a Failure, before anything is made for it.
PixelSize ParseScreen(std::string_view text);
