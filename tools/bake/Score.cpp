/*
 * Parses a text score into notes timed in beats. ReadLine handles settings and bar checks and
 * passes other words to ReadNote, which appends to the score. One Track carries voice, level,
 * position and note length from line to line, so a track may span several. The helpers throw
 * without a location, and ReadScore adds the file and line.
 */
#include "tools/bake/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

constexpr double kBeatsPerBar = 4;

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

double Number(const std::string& text, double least, double most) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // Comparing ptr with end refuses trailing text such as "4x", and "nan" fails the range
    // comparisons.
    Require(parsed.ec == std::errc() && parsed.ptr == end && value >= least && value <= most,
            fmt::format("'{}' is not a number from {} to {}", text, least, most));
    return value;
}

// Of a pitch such as C4, F#5 or Bb3.
double Frequency(const std::string& pitch) {
    // The index is the number of semitones above C: D is at 2, F at 5, B at 11. An empty pitch
    // yields the terminating null, which is not found.
    const auto letter = std::string_view("C.D.EF.G.A.B").find(pitch[0]);
    Require(letter != std::string_view::npos && pitch[0] != '.', fmt::format("'{}' is not a pitch", pitch));
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const double octave = Number(pitch.substr(accidental == 0 ? 1 : 2), 0, 8);
    // For C4 this is 0 + 0 + 0 - 9 = -9, and 440 * 2^(-9/12) is about 261.6 Hz.
    const double semitonesAboveA4 = 12 * (octave - 4) + int(letter) + accidental - 9;
    return 440 * std::exp2(semitonesAboveA4 / 12);
}

struct Track {
    const Voice* voice = nullptr;
    double level = 1;
    double beat = 0;
    double noteLength = 1;
};

void ReadNote(const std::string& word, Track& track, Score& score) {
    Require(track.voice != nullptr, fmt::format("'{}' is not a setting, and no track has begun", word));
    const auto colon = word.find(':');
    // The length stays in force for later words: in "C4:0.5 E4" both last half a beat.
    if (colon != std::string::npos) track.noteLength = Number(word.substr(colon + 1), 0.01, 64);
    std::istringstream chord(word.substr(0, colon));
    for (std::string pitch; std::getline(chord, pitch, '+');) {
        // A rest adds no note, but the beat still advances below.
        if (pitch == "-") continue;
        score.notes.push_back({track.voice, track.beat, track.noteLength, Frequency(pitch), track.level});
    }
    track.beat += track.noteLength;
}

void ReadLine(const std::string& line, Track& track, Score& score) {
    std::istringstream words(line);
    const auto next = [&] {
        std::string word;
        words >> word;
        return word;
    };
    // Only a # that begins a word starts a comment, so F#5 is left whole. A setting without its
    // value reads an empty word, which Number refuses.
    for (auto word = next(); !word.empty() && word[0] != '#'; word = next()) {
        if (word == "tempo") {
            score.tempo = Number(next(), 20, 400);
        } else if (word == "loop") {
            score.loopBeats = Number(next(), 1, 1024);
        } else if (word == "peak") {
            score.peakDecibels = Number(next(), -60, 0);
        } else if (word == "reverb") {
            score.reverb = Number(next(), 0, 1);
        } else if (word == "track") {
            // Replacing the whole Track puts the beat back to 0 and the length to 1, so tracks
            // sound together. Braces evaluate in order, so the voice is read before the level.
            track = {.voice = &FindVoice(next()), .level = Number(next(), 0.01, 1)};
        } else if (word == "|") {
            // remainder measures to the nearest multiple of 4, so 7.9999999 passes; fmod would
            // give almost 4.
            Require(std::abs(std::remainder(track.beat, kBeatsPerBar)) < 1e-6, "a bar does not add up");
        } else {
            ReadNote(word, track, score);
        }
    }
}

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    std::ifstream in(file);
    Score score;
    Track track;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            ReadLine(line, track, score);
        }
        Require(!score.notes.empty(), "there are no notes");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
    }
    return score;
}

}  // namespace bake
