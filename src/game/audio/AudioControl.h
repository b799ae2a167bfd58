#pragma once
// The one persistent sound service: the two music loops, named one-shot
// sounds on pooled emitters, sounds that never overlap themselves, looping
// sounds, rising-pitch repeats, and the player's music and sound switches.
// A name is looked up once as "Music/" + name and cached (a missing name is
// cached as missing). Every sound goes to the mixer group of its own name when
// the mixer has one, else to "Master".
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class GameObject;
} // namespace engine

namespace seatwise {

struct SingleMusicData {
    std::string Key;
    engine::Ref<engine::AudioSource> Source;
    float TimeValue = 0;
};

struct LoopMusicData {
    std::string Key;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::GameObject> Emitter; // the pooled object carrying Source
    float VolumeValue = 1;
};

struct ChangeMusicData {
    std::string Key;
    float ResetTime = 0;
    int AllNum = 1;
    float OnceValue = 0;
    float IntervalTime = 0;
    int NumValue = 0;
    float TimeValue = 0;
    float IntervalTimeValue = 0;
};

class AudioControl : public engine::Cloneable<AudioControl> {
public:
    static constexpr const char* kTypeName = "AudioControl";
    AudioControl() = default;
    AudioControl(const AudioControl& other);

    static AudioControl* Inst() { return engine::ServiceSlot<AudioControl>::Get(); }

    // InitAudioMixer, then both volume refreshes.
    void Init();
    // Caches both music loops.
    void Preloading();
    // Loads and caches "Music/" + name once; whether a clip exists.
    bool ChackClip(const std::string& name);
    // The cached clip, or null.
    std::shared_ptr<engine::AudioClip> GetClip(const std::string& name);
    // The mixer group of that name, or "Master".
    engine::AudioMixerGroup* GetMixerGroup(const std::string& name);

    void ShowMusic(const std::string& name);
    void StopMusic();
    void RefreshMusicScale();
    void RefreshSFXScale();

    // One-shot sound; back to the pool after `time` s, or the clip's length + 0.1 s when time is 0.
    void ShowSFX(const std::string& name, float time, float pitch, float volume);
    // One-shot on the mixer group `key` (the name's own group when empty).
    void ShowSFX(const std::string& name, const std::string& key);
    void ShowSingleSFX(const std::string& name, float time);
    void ShowLoopSFX(const std::string& name);
    void HideLoopSFX(const std::string& name);
    void HideAllLoopSFX();
    void SetLoopSFXVolume(const std::string& name, float volume);
    void ShowChangeSFX(const std::string& name);
    // The rising-pitch configuration has no source in this game.
    void PreloadChangeMusic() {}
    void ShowTalk();

    engine::AudioSource* Music() const;
    // The sound system's mixer, or null without a sound system.
    engine::AudioMixer* Mixer() const;

    float SFXScale = 1;
    std::string CurrentMusic;
    std::map<std::string, SingleMusicData> SingleMusic;
    std::map<std::string, LoopMusicData> LoopMusic;
    std::map<std::string, ChangeMusicData> ChangeMusic;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitAudioMixer();
    // The one-shot path of both ShowSFX forms; returns the emitter or null.
    engine::GameObject* PlayOnce(const std::string& name, const std::string& group, float volume, float pitch,
                                 float lifetime);
    engine::Routine TalkRoutine();
    float SavedSFXScale() const;
    float SavedMusicScale() const;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> AudioClips;
    std::map<std::string, engine::AudioMixerGroup*> MixerGroups;
    engine::Ref<engine::AudioSource> music_;
};

} // namespace seatwise
