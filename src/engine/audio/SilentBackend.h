#pragma once
// Plays nothing. Decodes WAV headers and data through SDL to learn each
// clip's length, so play state and time are tracked as with a device.
#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentBackend : public AudioBackend {
public:
    bool IsSilent() const override { return true; }
    const char* Name() const override { return "silent"; }
    std::shared_ptr<AudioClip> Decode(const std::string& name, std::span<const std::uint8_t> bytes,
                                      std::string& error) override;
    VoiceHandle Play(AudioClip& clip, float pitch, bool loop, float volume) override;
    void Stop(VoiceHandle) override {}
    void SetVolume(VoiceHandle, float) override {}
    void SetPaused(VoiceHandle, bool) override {}

private:
    VoiceHandle next_ = 0;
};

} // namespace engine
