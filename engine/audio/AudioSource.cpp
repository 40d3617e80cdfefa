/*
 * Loads a component's sound by its clip name, falling back to a silent one on failure so that Clip
 * still has a sound to return.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/base/BrokenFiles.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(AudioSource);

namespace {

class Silence final : public Sound {
    void Play(bool) override {}
    void Pause() override {}
    void Stop() override {}
    void SetVolume(float) override {}
    bool IsPlaying() const override { return false; }
};

}  // namespace

void AudioSource::Bind(Fields& f) {
    std::string clip;
    f("clip", clip);
    Engine& engine = Engine::Current();
    try {
        // A clip named `jump` is looked up as `sound/jump.wav`.
        sound = engine.device.LoadSound(engine.resources.File("sound/" + clip + ".wav"));
    } catch (const ResourceError& error) {
        // One sound that cannot be played must not keep the game from starting.
        BrokenFiles::Report(error);
        sound = std::make_unique<Silence>();
    } catch (const std::system_error& error) {
        // A system error, such as too many open files, blames no file, so it is not reported to
        // BrokenFiles.
        Log::Error("{}", error.what());
        sound = std::make_unique<Silence>();
    }
}
