#pragma once

#include <vector>

#include "core/BaseManager.h"

class AudioSource;
class Sound;

/// Plays the game's sounds by index: one audio source on each child.
class SoundManager final : public BaseManager<SoundManager> {
public:
    enum Index { Music, Right, Wrong, LevelComplete };

    void playClip(int which, float vol, bool loop);
    void stopClip(int which);
    void pauseClip(int which);
    /// Applies the stored music switch.
    void ChangeMusic();

    /// A master switch above the two of the settings panel.
    static bool isMute();
    void setAudioClose(bool mute);
    void soundEffectPlay(int which, int vol, bool open);

    void OnCreate() override;
    void OnStart() override { ChangeMusic(); }

private:
    static constexpr const char* MUTE = "MUTE";
    static constexpr int INIT_MUTE = 0;

    Sound* Find(int which) const;
    Sound* FindOrComplain(int which) const;

    std::vector<Ref<AudioSource>> audioSourceList;
};
