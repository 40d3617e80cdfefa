#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::Bind(Fields& f) {
    std::string clip;
    f("clip", clip);
    Engine& engine = Engine::Current();
    sound = engine.device.LoadSound(engine.resources.File("sound/" + clip + ".wav"));
}
