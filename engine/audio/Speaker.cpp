#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"

// The mixer is the game's own, on SDL's audio device: a library's would load decoders for a dozen formats and their
// libraries at every start, where the game plays four WAV files. The longest of them, the music, is read from its file
// as it plays rather than held in memory.

namespace {

// The format that the sounds are baked in, so that playing them converts nothing.
constexpr int SampleRate = 32000;
constexpr SDL_AudioFormat Format = AUDIO_S16LSB;
constexpr int Channels = 1;
constexpr int BytesPerSample = 2;
constexpr int BufferSamples = 1024;

/// The system's audio libraries print a page of complaints when there is no device; our one warning says enough.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original = dup(STDERR_FILENO);
};

/// A file open for reading, or none.
class File {
public:
    File() = default;
    explicit File(const std::filesystem::path& path) {
        RegularFile opened(path);
        problem = opened.Problem();
        errno = opened.Error();
        descriptor = opened.Release();
    }
    File(File&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    File& operator=(File&&) = delete;
    ~File() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    /// Why it did not open.
    const std::string& Problem() const { return problem; }
    off_t Size() const {
        struct stat status = {};
        return fstat(descriptor, &status) == 0 ? status.st_size : 0;
    }
    /// Reads from `offset` on, as far as the file goes; returns how many bytes it read.
    std::size_t Read(off_t offset, std::span<Uint8> into) const {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t got = pread(descriptor, into.data() + done, into.size() - done, offset + off_t(done));
            if (got > 0) {
                done += static_cast<std::size_t>(got);
            } else if (got == 0 || errno != EINTR) {
                break;
            }
        }
        return done;
    }

    /// Asks the system to read the whole file ahead.
    void ReadAhead() const { posix_fadvise(descriptor, 0, 0, POSIX_FADV_WILLNEED); }

private:
    int descriptor = -1;
    std::string problem;
};

/// A sound's samples in the mixer's format: read from its file as they play, or converted once and kept.
struct Clip {
    File file;
    off_t start = 0;  ///< Where the samples begin in the file.
    std::vector<Uint8> converted;
    std::size_t size = 0;  ///< In bytes.

    std::size_t Read(std::size_t offset, std::span<Uint8> into) const {
        if (file.IsOpen()) return file.Read(start + off_t(offset), into);
        const std::size_t count = std::min(into.size(), converted.size() - std::min(offset, converted.size()));
        std::copy_n(converted.begin() + std::ptrdiff_t(offset), count, into.begin());
        return count;
    }
};

std::uint32_t LittleEndian(std::span<const Uint8> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

/// Where the samples of a WAV file begin, and how many bytes they take, if they are in the mixer's format already.
std::optional<std::pair<off_t, std::size_t>> SamplesInMixerFormat(const File& file) {
    std::array<Uint8, 12> riff{};
    if (file.Read(0, riff) != riff.size() || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    const off_t size = file.Size();
    bool inMixerFormat = false;
    for (off_t at = riff.size(); at + 8 <= size;) {
        std::array<Uint8, 8> header{};
        file.Read(at, header);
        const std::uint32_t length = LittleEndian(std::span(header).last(4));
        at += 8;
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<Uint8, 16> format{};
            if (length < format.size() || file.Read(at, format) != format.size()) return std::nullopt;
            const auto field = [&](std::size_t offset, std::size_t bytes) {
                return LittleEndian(std::span(format).subspan(offset, bytes));
            };
            constexpr std::uint32_t Pcm = 1;
            inMixerFormat = field(0, 2) == Pcm && field(2, 2) == Channels && field(4, 4) == SampleRate &&
                            field(14, 2) == 8 * BytesPerSample;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!inMixerFormat || at + off_t(length) > size) return std::nullopt;
            return std::pair(at, length - length % BytesPerSample);
        }
        // Chunks are padded to an even length.
        at += off_t(length) + off_t(length % 2);
    }
    return std::nullopt;
}

/// Any WAV file that SDL reads, converted to the mixer's format.
std::vector<Uint8> Converted(const File& file, const std::filesystem::path& path) {
    const auto fail = [&] {
        return ResourceError(path, fmt::format("{}: cannot load the sound: {}", path.string(), SDL_GetError()));
    };
    // A sound cut short is a damaged file, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    std::vector<Uint8> bytes(std::max<off_t>(file.Size(), 0));
    bytes.resize(file.Read(0, bytes));
    SDL_AudioSpec source{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &source, &samples,
                        &length)) {
        throw fail();
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> loaded(samples, SDL_FreeWAV);
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, source.format, source.channels, source.freq, Format, Channels, SampleRate) < 0) {
        throw fail();
    }
    std::vector<Uint8> converted(std::size_t(length) * std::max(conversion.len_mult, 1));
    std::copy_n(samples, length, converted.begin());
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) != 0) throw fail();
    converted.resize(std::size_t(conversion.len_cvt));
    return converted;
}

/// What the audio thread plays of a sound. Guarded by the device's lock.
struct Voice {
    Clip clip;
    std::size_t position = 0;  ///< In bytes.
    int volume = SDL_MIX_MAXVOLUME;
    bool playing = false;
    bool looping = false;
    bool paused = false;
};

}  // namespace

struct Speaker::Mixer {
    SDL_AudioDeviceID device = 0;
    std::vector<Voice*> voices;

    bool Open() {
        const MutedStderr muted;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        const SDL_AudioSpec wanted{.freq = SampleRate,
                                   .format = Format,
                                   .channels = Channels,
                                   .samples = BufferSamples,
                                   .callback = Fill,
                                   .userdata = this};
        // SDL converts to whatever the device takes.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device != 0) {
            SDL_PauseAudioDevice(device, 0);
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    template <class Function>
    auto Locked(Function function) {
        SDL_LockAudioDevice(device);
        struct Unlock {
            SDL_AudioDeviceID device;
            ~Unlock() { SDL_UnlockAudioDevice(device); }
        } unlock{device};
        return function();
    }

    /// On the audio thread, which holds the lock.
    static void Fill(void* self, Uint8* stream, int length) {
        // Silence, for signed samples.
        std::fill_n(stream, length, 0);
        std::array<Uint8, BufferSamples * BytesPerSample> samples{};
        for (Voice* voice : static_cast<Mixer*>(self)->voices) {
            for (std::size_t filled = 0; filled < std::size_t(length) && voice->playing && !voice->paused;) {
                const std::size_t wanted =
                    std::min({voice->clip.size - voice->position, std::size_t(length) - filled, samples.size()});
                const std::size_t got = voice->clip.Read(voice->position, std::span(samples).first(wanted));
                SDL_MixAudioFormat(stream + filled, samples.data(), Format, Uint32(got), voice->volume);
                filled += got;
                voice->position += got;
                // A file cut short ends the sound there.
                if (got < wanted || voice->position >= voice->clip.size) {
                    voice->position = 0;
                    voice->playing = voice->looping && got == wanted && voice->clip.size > 0;
                }
            }
        }
    }
};

namespace {

class MixerSound final : public Sound {
public:
    MixerSound(Speaker::Mixer& mixer, Clip clip) : mixer(mixer), voice{.clip = std::move(clip)} {
        mixer.Locked([&] { mixer.voices.push_back(&voice); });
    }
    ~MixerSound() override {
        mixer.Locked([&] { std::erase(mixer.voices, &voice); });
    }
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void Play(bool loop) override {
        mixer.Locked([&] {
            voice.position = 0;
            voice.playing = true;
            voice.looping = loop;
            voice.paused = false;
        });
    }
    void Pause() override {
        mixer.Locked([&] {
            if (voice.playing) voice.paused = true;
        });
    }
    void Stop() override {
        mixer.Locked([&] { voice.playing = voice.looping = false; });
    }
    void SetVolume(float volume) override {
        mixer.Locked([&] { voice.volume = static_cast<int>(std::clamp(volume, 0.f, 1.f) * SDL_MIX_MAXVOLUME); });
    }
    bool IsPlaying() const override {
        return mixer.Locked([&] { return voice.playing && !voice.paused; });
    }

private:
    Speaker::Mixer& mixer;
    Voice voice;
};

}  // namespace

Speaker::Speaker() : mixer(std::make_unique<Mixer>()) {
    if (mixer->Open()) return;
    Log::Warning("There is no audio device, so the game is silent: {}", SDL_GetError());
    // The dummy driver still checks files and keeps time, so nothing else needs to know.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!mixer->Open()) throw std::runtime_error(fmt::format("Cannot start the mixer: {}", SDL_GetError()));
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(mixer->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Check(const std::filesystem::path& file) {
    const File opened(file);
    if (!opened.IsOpen()) {
        ThrowIfOutOfFiles(file);
        throw ResourceError(file, fmt::format("{}: cannot load the sound: {}", file.string(), opened.Problem()));
    }
    if (!SamplesInMixerFormat(opened)) Converted(opened, file);
}

std::unique_ptr<Sound> Speaker::Load(const std::filesystem::path& file) {
    File opened(file);
    if (!opened.IsOpen()) {
        ThrowIfOutOfFiles(file);
        throw ResourceError(file, fmt::format("{}: cannot load the sound: {}", file.string(), opened.Problem()));
    }
    if (const auto samples = SamplesInMixerFormat(opened)) {
        // So that the audio thread need not wait for the disk.
        opened.ReadAhead();
        return std::make_unique<MixerSound>(
            *mixer, Clip{.file = std::move(opened), .start = samples->first, .size = samples->second});
    }
    std::vector<Uint8> converted = Converted(opened, file);
    const std::size_t size = converted.size();
    return std::make_unique<MixerSound>(*mixer, Clip{.converted = std::move(converted), .size = size});
}
