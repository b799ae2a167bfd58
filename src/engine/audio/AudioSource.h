#pragma once
// Plays a clip: volume, pitch, loop, routed to a mixer group by name
// ("Master" when the group does not exist). Play restarts from the start;
// IsPlaying holds until a one-shot clip has run its length (length / pitch
// real seconds) or Stop. Disabling the source stops it. Works the same on
// the silent backend, which is how tests and headless runs hear nothing yet
// see the same play state and time.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Cloneable.h"

#include <memory>
#include <string>

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Loads "Music/<name>" style paths through the AudioSystem; false (and no clip) when missing.
    bool SetClipByPath(const std::string& path);
    // The clip's length at pitch 1, 0 without one.
    double ClipLength() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume); // 0..1
    float Pitch() const { return pitch_; }
    // 0.1..3 (values outside are clamped with a warning). Takes effect at the next Play.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    const std::string& OutputGroup() const { return group_; }
    void SetOutputGroup(std::string group) { group_ = std::move(group); }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_ && !paused_; }
    // Position in the clip, seconds at pitch 1.
    double Time() const { return time_; }

    // ---- used by AudioSystem ----
    // Playing or paused.
    bool HasVoice() const { return playing_; }
    // Advances by `dt` real seconds; false once it stopped.
    bool Advance(double dt);
    // The volume reaching the backend: own volume (0 if muted) times the group's.
    float EffectiveVolume() const;
    void SyncVolume();
    void SetBackendPaused(bool paused);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    std::string group_;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    float playPitch_ = 1.0f;
    VoiceHandle voice_ = 0;
    float lastVolume_ = -1;
};

} // namespace engine
