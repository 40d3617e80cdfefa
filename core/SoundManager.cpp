/*
 * Turns an index into the audio source of the child at that position and checks the stored
 * switches before it plays. OnCreate fills the list in child order, so the children must stand in
 * the order of `Index`. Mute holds back both ways of starting a sound; the "SoundEnable" switch is
 * asked only by playClip, and not for Music.
 */
#include "core/SoundManager.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(SoundManager);

void SoundManager::OnCreate() {
    BaseManager::OnCreate();
    for (const SceneObject child : Object().Children()) {
        const auto source = child.Get<AudioSource>();
        // Also ends the loop: the children from here on get no index, and Find returns null for
        // them.
        if (!source) return Log::Error("没有AudioSource组件");
        audioSourceList.push_back(source);
    }
}

void SoundManager::playClip(int which, float vol, bool loop) {
    Sound* sound = Find(which);
    if (!sound || isMute() || (which != Music && Stored().GetInt("SoundEnable", 1) == 0)) return;
    sound->SetVolume(vol);
    // A run of wrong taps would stutter.
    if (which != Wrong || !sound->IsPlaying()) sound->Play(loop);
}

void SoundManager::stopClip(int which) {
    if (Sound* sound = FindOrComplain(which)) sound->Stop();
}

void SoundManager::pauseClip(int which) {
    if (Sound* sound = FindOrComplain(which)) sound->Pause();
}

void SoundManager::ChangeMusic() {
    Stored().GetInt("MusicEnable", 1) == 1 ? playClip(Music, 1, true) : stopClip(Music);
}

bool SoundManager::isMute() { return Stored().GetInt(MUTE, INIT_MUTE) == 1; }

void SoundManager::setAudioClose(bool mute) {
    Stored().SetInt(MUTE, mute ? 1 : 0);
    if (!mute) return;
    // Reached only when muting. Unmuting stores the value and resumes nothing here.
    for (const auto& source : audioSourceList) source->Clip().Pause();
}

void SoundManager::soundEffectPlay(int which, int vol, bool open) {
    Sound* sound = FindOrComplain(which);
    if (!sound || isMute()) return;
    if (!open) return sound->Stop();
    sound->SetVolume(static_cast<float>(vol));
    sound->Play(true);
}

Sound* SoundManager::Find(int which) const {
    // std::ssize is signed, so the comparison with `which` mixes no signed and unsigned values.
    return which >= 0 && which < std::ssize(audioSourceList) ? &audioSourceList[which]->Clip() : nullptr;
}

Sound* SoundManager::FindOrComplain(int which) const {
    if (!Find(which)) Log::Error("找不到这个声音");
    return Find(which);
}
