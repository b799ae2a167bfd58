/*
 * Measures clips without keeping their samples, and answers Play with a counter and a fresh
 * non-zero handle, so that AudioSource can keep time as usual.
 */
#include "engine/audio/SilentBackend.h"

#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

namespace engine {

std::shared_ptr<AudioClip> SilentBackend::Decode(const std::string& name, std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL closes the stream itself because of the 1, even when loading fails.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    // 16-bit stereo makes 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 second. A zero frame
    // size or rate gives length 0 rather than a division by zero.
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    const double seconds =
        bytesPerFrame > 0 && spec.freq > 0 ? double(length) / bytesPerFrame / spec.freq : 0.0;
    SDL_FreeWAV(buffer);
    return std::make_shared<AudioClip>(name, seconds, spec.freq, spec.channels, std::vector<std::int16_t>{});
}

VoiceHandle SilentBackend::Play(AudioClip& clip, float, bool, float) {
    ++plays_[clip.Name()];
    return ++next_;
}

int SilentBackend::PlayCount(std::string_view clipName) const {
    auto it = plays_.find(clipName);
    return it == plays_.end() ? 0 : it->second;
}

} // namespace engine
