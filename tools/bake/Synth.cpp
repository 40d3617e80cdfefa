/*
 * Renders a score to 16-bit mono samples and stores them as WAV. The notes are summed as doubles
 * into one buffer, the reverb lengthens it, a loop is folded back to its length, and only then is
 * the whole scaled to its peak. That order matters: folding after the reverb carries the tail into
 * the loop's start, and scaling last accounts for everything that was added.
 */
#include "tools/bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/Files.h"

namespace bake {
namespace {

using Signal = std::vector<double>;

constexpr double kPi = std::numbers::pi;
constexpr double kReverbSeconds = 1.3;  // To fall by 60 dB.
constexpr int kSilence = 8;             // About -72 dB.

size_t Samples(double seconds) { return std::lround(seconds * kSampleRate); }

// Rises smoothly from 0 to 1; a corner in an envelope would click.
double Ramp(double progress) { return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(kPi * progress); }

void AddNote(const Score::Note& note, double secondsPerBeat, Signal& mix) {
    const Voice& voice = *note.voice;
    const double duration = note.length * secondsPerBeat + voice.release;
    const size_t start = Samples(note.start * secondsPerBeat), count = Samples(duration);
    // Notes may come in any order, so the buffer only ever grows.
    mix.resize(std::max(mix.size(), start + count));
    for (size_t i = 0; i < count; ++i) {
        const double time = double(i) / kSampleRate;
        double wave = 0;
        for (const auto& partial : voice.partials) {
            const double frequency = note.frequency * partial.ratio;
            if (frequency >= kSampleRate / 2.0) continue;  // It would alias.
            wave += partial.level * std::exp(-time / partial.decay) * std::sin(2 * kPi * frequency * time);
        }
        // The second ramp stays at 1 until the release is all that remains, so the note fades only
        // after its written end.
        mix[start + i] += note.level * wave * Ramp(time / voice.attack) * Ramp((duration - time) / voice.release);
    }
}

// Repeats the signal ever softer and duller, as between two walls.
void AddEchoes(const Signal& dry, double delaySeconds, double level, Signal& wet) {
    constexpr double kBrightness = 0.6;
    // Chosen so that the passes made in kReverbSeconds multiply to 0.001, whatever the delay:
    // 0.0297 s gives about 0.85 a pass, 0.0593 s about 0.73.
    const double feedback = std::pow(0.001, delaySeconds / kReverbSeconds);
    Signal line(Samples(delaySeconds));
    double dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring: the slot holds what was stored one delay ago, and must be read
        // before it is overwritten.
        double& slot = line[i % line.size()];
        wet[i] += level * slot;
        dulled += kBrightness * (slot - dulled);
        slot = dry[i] + feedback * dulled;
    }
}

// An all-pass filter, which smears single echoes into a wash.
void Diffuse(Signal& signal, double delaySeconds) {
    constexpr double kGain = 0.6;
    Signal line(Samples(delaySeconds));
    for (size_t i = 0; i < signal.size(); ++i) {
        double& slot = line[i % line.size()];
        const double delayed = slot;
        // The new slot value goes into the output below; this pairing keeps all frequencies
        // equally strong.
        slot = signal[i] + kGain * delayed;
        signal[i] = delayed - kGain * slot;
    }
}

void AddReverb(Signal& mix, double amount) {
    // Unrelated lengths, so that the room favours no pitch.
    constexpr double kDelays[] = {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479, 0.0533, 0.0593};
    // Room for the tail, added first because the echoes run only as long as their input.
    mix.resize(mix.size() + Samples(kReverbSeconds));
    Signal wet(mix.size());
    for (const double delay : kDelays) AddEchoes(mix, delay, amount / std::size(kDelays), wet);
    for (const double delay : {0.0126, 0.005, 0.0017}) Diffuse(wet, delay);
    // Added last, so that every echo line hears the dry mix alone.
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i];
}

void Wrap(Signal& mix, size_t length) {
    // A tail longer than the loop goes round again: with a length of 100, sample 250 is added to
    // sample 50.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

std::vector<int16_t> Normalise(const Signal& mix, double peakDecibels) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // The largest swing to either side sets the gain: at -6 dB it becomes about 16422.
    const double gain = INT16_MAX * std::pow(10, peakDecibels / 20) / std::max(-lowest, highest);
    std::vector<int16_t> samples;
    for (const double value : mix) samples.push_back(int16_t(std::lround(value * gain)));
    return samples;
}

}  // namespace

std::vector<int16_t> Synthesise(const Score& score) {
    const double secondsPerBeat = 60 / score.tempo;
    // A loop keeps its exact length, quiet end included, so that it repeats on the beat.
    const bool loops = score.loopBeats > 0;
    Signal mix;
    for (const auto& note : score.notes) AddNote(note, secondsPerBeat, mix);
    AddReverb(mix, score.reverb);
    if (loops) Wrap(mix, Samples(score.loopBeats * secondsPerBeat));
    auto samples = Normalise(mix, score.peakDecibels);
    while (!loops && std::abs(samples.back()) < kSilence) samples.pop_back();
    return samples;
}

void WriteWav(const std::vector<int16_t>& samples, const std::filesystem::path& file) {
    constexpr int kSampleBytes = 2;
    const uint32_t dataBytes = samples.size() * kSampleBytes;
    std::string wav = "RIFF";
    const auto put = [&](uint32_t value, int bytes) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < bytes; ++i) wav += char(value >> (8 * i));
    };
    // The bytes after this field: 36 of header, then the samples.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);  // The size of this chunk.
    put(1, 2);   // PCM.
    put(1, 2);   // Channels.
    put(kSampleRate, 4);
    put(kSampleRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(8 * kSampleBytes, 2);
    wav += "data";
    put(dataBytes, 4);
    // A negative sample keeps its two's complement bytes: -2 is written as FE FF.
    for (const int16_t sample : samples) put(sample, kSampleBytes);
    WriteFile(file, wav);
}

}  // namespace bake
