#pragma once
// The sound service of an App: the backend (SDL2_mixer, or silent when
// headless or when no device opens, so the game never fails for lack of
// sound), the clip cache by resource path ("Music/<name>"), the mixer groups,
// and the per-frame bookkeeping of playing sources (time, end, volume).
// Sounds run on real time: they go on while the game's time scale is 0.
//
// The most recently constructed system still alive is Current(). Construct
// it after the App and let it go before the App does.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/App.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

struct AudioOptions {
    // No device at all (headless runs, tests).
    bool silent = false;
};

class AudioSystem {
public:
    AudioSystem(App& app, AudioOptions options = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    bool IsSilent() const { return backend_->IsSilent(); }
    AudioBackend& Backend() { return *backend_; }
    AudioMixer& Mixer() { return mixer_; }

    // A clip by resource path, decoded once and cached; a path found missing or undecodable is cached as
    // missing (null, logged once).
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    bool IsClipCached(const std::string& path) const { return clips_.count(path) != 0; }
    void ClearClips() { clips_.clear(); }

    // Pauses every sound (the window went to the background) or resumes them.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Advances the playing sources by `dt` real seconds (the frame does this).
    void Advance(double dt);

    // ---- used by AudioSource ----
    void Track(AudioSource& source);

private:
    App& app_;
    std::unique_ptr<AudioBackend> backend_;
    AudioMixer mixer_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<Ref<AudioSource>> playing_;
    bool paused_ = false;
    SystemId system_ = 0;
    AudioSystem* previous_ = nullptr;
};

} // namespace engine
