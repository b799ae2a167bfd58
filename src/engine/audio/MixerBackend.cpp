/*
 * Plays clips on SDL2_mixer channels. Open starts the device and checks its format, Decode turns
 * file bytes into samples of that format, and Play puts a chunk on a channel and notes a fresh
 * handle in owners_. The other voice calls look the handle up there, so one whose channel has gone
 * to a later sound finds nothing and has no effect.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kChannels = 32;
int ToMixVolume(float v) {
    // Rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // No object exists yet whose destructor would clean up, so a failure from here on closes
        // what was already opened, in reverse order.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may differ from the request in rate and channel count, so the real values are
    // read back and used for clip lengths.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) {
        // Our resampler works on 16-bit frames; anything else counts as no device.
        error = "the sound device did not accept 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend(frequency, channels));
}

MixerBackend::MixerBackend(int frequency, int channels)
    : frequency_(frequency), channels_(channels), owners_(kChannels, 0) {}

MixerBackend::~MixerBackend() {
    // Channel -1 means all of them; they are halted before the device closes.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerBackend::Decode(const std::string& name, std::span<const std::uint8_t> bytes,
                                                std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the stream itself, on failure as well.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // Mixer chunks are already in the device format: 16-bit frames of `channels_`.
    std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    // The sample count covers all channels: 88200 samples in stereo at 44100 Hz last 1 second.
    const double seconds = double(samples.size()) / channels_ / frequency_;
    return std::make_shared<AudioClip>(name, seconds, frequency_, channels_, std::move(samples));
}

int MixerBackend::ChannelOf(VoiceHandle voice) const {
    // 0 marks an unowned channel in owners_, so searching for it would wrongly match a free one.
    if (voice == 0) return -1;
    for (int c = 0; c < static_cast<int>(owners_.size()); ++c) {
        if (owners_[c] == voice) return c;
    }
    return -1;
}

VoiceHandle MixerBackend::Play(AudioClip& clip, float pitch, bool loop, float volume) {
    Mix_Chunk* chunk = clip.Chunk(pitch);
    if (!chunk) return 0;
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(owners_.size())) {
        LogWarning("no free sound channel for \"{}\": {}", clip.Name(), Mix_GetError());
        return 0;
    }
    Mix_Volume(channel, ToMixVolume(volume));
    // Overwrites the handle of a voice that ran out by itself, since nothing clears it at that
    // point. Counting starts at 1, which keeps 0 for no voice.
    owners_[channel] = ++next_;
    return next_;
}

void MixerBackend::Stop(VoiceHandle voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    owners_[channel] = 0;
    Mix_HaltChannel(channel);
}

void MixerBackend::SetVolume(VoiceHandle voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

void MixerBackend::SetPaused(VoiceHandle voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

// A finished voice keeps its entry until its channel is reused, so the mixer is asked as well. A
// paused voice still counts as sounding.
bool MixerBackend::IsSounding(VoiceHandle voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace engine
