#pragma once
// Where sounds go: SDL2_mixer on a sound device, or nowhere (silent). Both
// decode clips (the silent one only to learn their length), so the game's
// logic sees the same clips, lengths and play states either way.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// A playing voice on the backend; 0 = none.
using VoiceHandle = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool IsSilent() const = 0;
    virtual const char* Name() const = 0;
    // A clip from the bytes of a sound file (WAV; Ogg Vorbis on a device), or null with `error`.
    virtual std::shared_ptr<AudioClip> Decode(const std::string& name, std::span<const std::uint8_t> bytes,
                                              std::string& error) = 0;
    virtual VoiceHandle Play(AudioClip& clip, float pitch, bool loop, float volume) = 0;
    // Both ignore a handle whose voice already ended.
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    virtual void SetPaused(VoiceHandle voice, bool paused) = 0;
};

} // namespace engine
