/*
 * Tracks the play state of one sound and mirrors it to a backend voice. Play starts the voice and
 * enrols the source with the current AudioSystem, whose frame tick then calls Advance and
 * SyncVolume until the source stops. Time is counted here from the frame's seconds, not asked of
 * the backend, so the clip's length decides when a one-shot ends.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 3.0f;
} // namespace

// Copies the settings and shares the clip, but leaves the play state at its defaults. A copy that
// took over voice_ would stop the original's sound when it is disabled or destroyed.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_),
      loop_(other.loop_), mute_(other.mute_), playOnAwake_(other.playOnAwake_), group_(other.group_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

bool AudioSource::SetClipByPath(const std::string& path) {
    AudioSystem* system = AudioSystem::Current();
    if (!system) {
        LogWarning("sound \"{}\" not loaded: no sound system is running", path);
        SetClip(nullptr);
        return false;
    }
    SetClip(system->LoadClip(path));
    return clip_ != nullptr;
}

double AudioSource::ClipLength() const {
    return clip_ ? clip_->Length() : 0.0;
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    const float clamped = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (clamped != pitch) LogWarning("sound pitch {} clamped to {}", pitch, clamped);
    pitch_ = clamped;
}

float AudioSource::EffectiveVolume() const {
    if (mute_) return 0.0f;
    AudioSystem* system = AudioSystem::Current();
    return system ? volume_ * system->Mixer().GroupOrMaster(group_).EffectiveVolume() : volume_;
}

void AudioSource::Play() {
    AudioSystem* system = AudioSystem::Current();
    // Stopping comes before the checks, so a Play that is refused still ends the earlier sound.
    Stop();
    if (!clip_) return;
    if (!system) {
        LogWarning("sound \"{}\" not played: no sound system is running", clip_->Name());
        return;
    }
    if (!IsActiveAndEnabled()) {
        LogWarning("sound \"{}\" not played: its source is disabled or inactive", clip_->Name());
        return;
    }
    // The pitch is fixed for this run: Advance must count at the rate the voice was started with,
    // even if SetPitch is called meanwhile.
    playPitch_ = pitch_;
    lastVolume_ = EffectiveVolume();
    voice_ = system->Backend().Play(*clip_, playPitch_, loop_, lastVolume_);
    // AudioSystem::SetPaused reaches the sources tracked when it is called, so a voice started
    // during a pause has to be held here.
    if (system->IsPaused()) system->Backend().SetPaused(voice_, true);
    // Set even when the backend returned 0 for want of a channel: time and state then run on as if
    // the sound were heard.
    playing_ = true;
    paused_ = false;
    time_ = 0;
    system->Track(*this);
}

void AudioSource::Release() {
    if (voice_ != 0) {
        if (AudioSystem* system = AudioSystem::Current()) system->Backend().Stop(voice_);
    }
    voice_ = 0;
}

void AudioSource::Stop() {
    Release();
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    SetBackendPaused(true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    AudioSystem* system = AudioSystem::Current();
    SetBackendPaused(system && system->IsPaused());
}

void AudioSource::SetBackendPaused(bool paused) {
    if (AudioSystem* system = AudioSystem::Current(); system && voice_ != 0) {
        // The source's own pause and the system's are combined, so resuming one does not release a
        // voice the other still holds.
        system->Backend().SetPaused(voice_, paused || paused_);
    }
}

bool AudioSource::Advance(double dt) {
    if (!playing_) return false;
    if (paused_ || !clip_) return true;
    time_ += dt * playPitch_;
    const double length = clip_->Length();
    if (time_ < length) return true;
    if (loop_ && length > 0) {
        // Keeps the overshoot: in a 2 s clip, 2.3 becomes 0.3. A clip of length 0 cannot loop and
        // stops instead.
        time_ = std::fmod(time_, length);
        return true;
    }
    Stop();
    return false;
}

void AudioSource::SyncVolume() {
    const float v = EffectiveVolume();
    if (v == lastVolume_) return;
    lastVolume_ = v;
    if (AudioSystem* system = AudioSystem::Current(); system && voice_ != 0)
        system->Backend().SetVolume(voice_, v);
}

void AudioSource::Start() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine
