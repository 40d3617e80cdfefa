#pragma once

#include <memory>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

/// Holds one of the built-in sounds.
class AudioSource final : public Component {
public:
    Sound& Clip() const { return *sound; }

    void Bind(Fields& f) override;

private:
    std::unique_ptr<Sound> sound;
};
