#pragma once
// Sounds on a device through SDL2_mixer: each voice takes a mixer channel;
// pitch plays a resampled copy of the clip (cached with the clip).
#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class MixerBackend : public AudioBackend {
public:
    // Opens the default sound device; null with `error` when there is none.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;

    bool IsSilent() const override { return false; }
    const char* Name() const override { return "SDL2_mixer"; }
    std::shared_ptr<AudioClip> Decode(const std::string& name, std::span<const std::uint8_t> bytes,
                                      std::string& error) override;
    VoiceHandle Play(AudioClip& clip, float pitch, bool loop, float volume) override;
    void Stop(VoiceHandle voice) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void SetPaused(VoiceHandle voice, bool paused) override;

    // Whether the voice's channel is still sounding (for tests).
    bool IsSounding(VoiceHandle voice) const;

private:
    MixerBackend(int frequency, int channels);
    // The channel of a live voice, or -1.
    int ChannelOf(VoiceHandle voice) const;

    int frequency_;
    int channels_;
    std::vector<VoiceHandle> owners_; // voice on each mixer channel
    VoiceHandle next_ = 0;
};

} // namespace engine
