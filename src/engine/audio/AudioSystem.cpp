/*
 * Owns the backend, the clip cache and the list of sources in play, and moves them on once a
 * frame. The constructor opens a device or falls back to silence, makes this system current and
 * hooks Advance into the app. Sources enrol through Track when they are played.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace engine {

namespace {
AudioSystem* g_currentAudio = nullptr;
} // namespace

AudioSystem::AudioSystem(App& app, AudioOptions options) : app_(app), previous_(g_currentAudio) {
    if (!options.silent) {
        std::string error;
        backend_ = MixerBackend::Open(error);
        if (!backend_) LogWarning("no sound device ({}): sound is silent", error);
    }
    if (!backend_) backend_ = std::make_unique<SilentBackend>();
    LogInfo("sound: {}", backend_->Name());
    g_currentAudio = this;
    system_ = app_.AddSystem(FramePhase::AfterLateUpdate, 0, "audio",
                             [this](const Time& time) { Advance(time.UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    // The tick captures this, so it is unhooked before the members it uses are emptied.
    app_.RemoveSystem(system_);
    for (const auto& ref : playing_) {
        // Stop finds the backend through Current(), so it has to run before the pointer is handed
        // back below.
        if (AudioSource* s = ref.Get()) s->Stop();
    }
    playing_.clear();
    // Clips hold mixer chunks: free them while the device is still open.
    clips_.clear();
    if (g_currentAudio == this) g_currentAudio = previous_;
}

AudioSystem* AudioSystem::Current() {
    return g_currentAudio;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto bytes = Resources::LoadBytes(path, ResourceKind::Audio)) {
        std::string error;
        clip = backend_->Decode(path, *bytes, error);
        if (!clip) LogWarning("sound \"{}\" cannot be decoded: {}", path, error);
        // The clip holds its own samples (the music loops are megabytes): the file's bytes go.
        Resources::Unload(path);
    }
    // A null is stored too, so a failed path is not read again until ClearClips.
    clips_[path] = clip;
    return clip;
}

void AudioSystem::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (const auto& ref : playing_) {
        if (AudioSource* s = ref.Get()) s->SetBackendPaused(paused);
    }
}

void AudioSystem::Track(AudioSource& source) {
    // A source listed twice would be advanced twice a frame and run at double speed.
    for (const auto& ref : playing_) {
        if (ref.Get() == &source) return;
    }
    playing_.emplace_back(&source);
}

void AudioSystem::Advance(double dt) {
    // Time stands still during a pause, but volume changes still go through and ended sources are
    // still dropped.
    if (paused_) dt = 0;
    // Sources may stop (and so change the list) while advancing: walk a copy.
    const auto sources = playing_;
    for (const auto& ref : sources) {
        AudioSource* s = ref.Get();
        if (s && s->Advance(dt)) s->SyncVolume();
    }
    // Stopped and destroyed sources leave the list here. Paused ones still report HasVoice and
    // stay.
    std::erase_if(playing_, [](const Ref<AudioSource>& ref) {
        const AudioSource* s = ref.Get();
        return !s || !s->HasVoice();
    });
}

} // namespace engine
