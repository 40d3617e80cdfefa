#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace {

// The format that the sounds are baked in, so that loading converts nothing.
constexpr int SampleRate = 32000;
constexpr int Channels = 1;
constexpr int BufferSamples = 1024;

// The mixer's channel groups mark which channels belong to a sound.
constexpr int FreeChannels = 1;
constexpr int TakenChannels = 2;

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

private:
    int original = dup(STDERR_FILENO);
};

bool OpenMixer() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SampleRate, MIX_DEFAULT_FORMAT, Channels, BufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int TakeChannel() {
    int channel = Mix_GroupAvailable(FreeChannels);
    if (channel < 0) channel = Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
    Mix_GroupChannel(channel, TakenChannels);
    return channel;
}

class MixerSound final : public Sound {
public:
    explicit MixerSound(Mix_Chunk* chunk) : chunk(chunk, Mix_FreeChunk) {}
    ~MixerSound() override { Mix_GroupChannel(channel, FreeChannels); }

    void Play(bool loop) override { Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0); }
    void Pause() override { Mix_Pause(channel); }
    void Stop() override { Mix_HaltChannel(channel); }
    void SetVolume(float volume) override {
        Mix_VolumeChunk(chunk.get(), static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    }
    bool IsPlaying() const override { return Mix_Playing(channel) && !Mix_Paused(channel); }

private:
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    int channel = TakeChannel();
};

}  // namespace

Speaker::Speaker() {
    if (OpenMixer()) return;
    Log::Warning("There is no audio device, so the game is silent: {}", SDL_GetError());
    // The dummy driver still checks files and keeps time, so nothing else needs to know.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenMixer()) throw std::runtime_error(fmt::format("Cannot start the mixer: {}", SDL_GetError()));
}

Speaker::~Speaker() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Sound> Speaker::Load(const std::filesystem::path& file) {
    // Left to close the file itself, the mixer forgets to when it is not a sound.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
    if (!chunk) throw ResourceError(fmt::format("{}: cannot load the sound: {}", file.string(), Mix_GetError()));
    return std::make_unique<MixerSound>(chunk);
}
