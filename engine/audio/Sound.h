#pragma once

/// One sound with a voice of its own.
class Sound {
public:
    virtual ~Sound() = default;

    /// Plays from the start, even if it is playing already.
    virtual void Play(bool loop) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool IsPlaying() const = 0;
};
