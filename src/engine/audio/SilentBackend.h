#pragma once
// Plays nothing. Decodes WAV headers and data through SDL to learn each
// clip's length, so play state and time are tracked as with a device. Counts
// the voices started per clip, so a headless run can tell what was heard.
#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>
#include <string_view>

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

    // Voices started with the clip of that name (its resource path, "Music/PopUp") so far.
    int PlayCount(std::string_view clipName) const;

private:
    VoiceHandle next_ = 0;
    std::map<std::string, int, std::less<>> plays_;
};

} // namespace engine
