#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace {

class SpeakerTest : public testing::Test {
protected:
    SpeakerTest() {
        // A WAV header for 8-bit mono at 44,100 Hz, and a tenth of a second of it.
        constexpr std::uint32_t Samples = 4410;
        const std::uint32_t format[] = {16, 0x10001, 44100, 44100, 0x80001};
        const std::uint32_t sizes[] = {Samples + 36, Samples};
        const auto bytes = [](const auto& value) {
            return std::string(reinterpret_cast<const char*>(&value), sizeof value);
        };
        std::ofstream(file) << "RIFF" << bytes(sizes[0]) << "WAVEfmt " << bytes(format) << "data" << bytes(sizes[1])
                            << std::string(Samples, '\x80');
        setenv("SDL_AUDIODRIVER", "absent", true);
        Log::Divert([this](Log::Level, std::string_view) { ++warnings; });
    }
    ~SpeakerTest() override {
        SDL_Quit();
        Log::Divert({});
        std::filesystem::remove(file);
    }

    const std::filesystem::path file = std::filesystem::temp_directory_path() / fmt::format("sound{}.wav", getpid());
    int warnings = 0;
};

TEST_F(SpeakerTest, WithNoDeviceItWarnsOnceAndSoundsStillWork) {
    Speaker speaker;
    std::vector<std::unique_ptr<Sound>> sounds;
    for (int i = 0; i < 12; ++i) sounds.emplace_back(speaker.Load(file))->Play(true);
    SDL_Delay(2);  // The mixer notes a pause as its time, and takes millisecond 0 for none.
    sounds[0]->Pause();
    sounds[1]->Stop();
    sounds[2] = speaker.Load(file);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sounds[i]->IsPlaying(), i > 2) << i;
    sounds[0]->Play(true);
    EXPECT_TRUE(sounds[0]->IsPlaying());

    std::ofstream(file) << "not a sound";
    EXPECT_THROW(speaker.Load(file), ResourceError);
    EXPECT_EQ(warnings, 1);
}

TEST_F(SpeakerTest, ASoundInTheBakedFormatPlaysFromItsFileToItsEnd) {
    // 16-bit mono at 32,000 Hz, as the bake makes them, with a chunk of odd length before a twentieth of a second.
    constexpr std::uint32_t Bytes = 3200;
    const std::uint32_t format[] = {16, 0x10001, 32000, 64000, 0x100002};
    const std::uint32_t sizes[] = {4 + 4 + sizeof format + 12 + 8 + Bytes, 3, Bytes};
    const auto bytes = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::ofstream(file) << "RIFF" << bytes(sizes[0]) << "WAVEfmt " << bytes(format) << "LIST" << bytes(sizes[1])
                        << std::string("abc\0", 4) << "data" << bytes(sizes[2]) << std::string(Bytes, '\x10');
    Speaker speaker;
    const auto once = speaker.Load(file), looped = speaker.Load(file);
    once->Play(false);
    looped->Play(true);
    const auto waitWhilePlaying = [](const Sound& sound) {
        // The audio thread plays in real time.
        for (int waited = 0; sound.IsPlaying() && waited < 5000; waited += 10) SDL_Delay(10);
    };
    waitWhilePlaying(*once);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());

    // A file cut short while it plays ends its sound there.
    std::filesystem::resize_file(file, 100);
    waitWhilePlaying(*looped);
    EXPECT_FALSE(looped->IsPlaying());
    EXPECT_EQ(warnings, 1);
}

}  // namespace
