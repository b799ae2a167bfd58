/*
 * Holds decoded samples and makes pitched copies on demand. Chunk and PitchedSamples both go
 * through VariantFor, which keeps one cache entry per rounded pitch, so each pitch is resampled
 * once. Mixer chunks point straight into these sample buffers, so the buffers must not be resized
 * or freed while a chunk exists.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, double lengthSeconds, int frequency, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)), length_(lengthSeconds), frequency_(frequency), channels_(std::max(channels, 1)),
      samples_(std::move(samples)) {}

AudioClip::~AudioClip() {
    // The chunks only point at our samples (QuickLoad); freeing them frees the headers.
    for (auto& [key, v] : variants_) {
        if (v.chunk) Mix_FreeChunk(v.chunk);
    }
}

int AudioClip::PitchKey(float pitch) {
    // Rounds to hundredths, so 1.004 gives 100 and shares the unpitched entry, while 1.256 gives
    // 126.
    return static_cast<int>(std::lround(pitch * 100.0f));
}

AudioClip::Variant& AudioClip::VariantFor(float pitch) {
    const int key = PitchKey(pitch);
    auto it = variants_.find(key);
    if (it != variants_.end()) return it->second;
    // References into a std::map stay valid when other pitches are added, so callers may hold on
    // to this entry.
    Variant& v = variants_[key];
    if (key == 100 || samples_.empty()) return v; // pitch 1 plays the clip's own samples
    // Linear resampling: output frame i reads input frame i * pitch.
    const double step = key / 100.0;
    const std::size_t frames = samples_.size() / channels_;
    // At pitch 1.5, 300 input frames become 200, and output frame 3 reads position 4.5, halfway
    // between frames 4 and 5.
    const std::size_t outFrames = static_cast<std::size_t>(frames / step);
    v.samples.resize(outFrames * channels_);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = i * step;
        const std::size_t f0 = std::min(static_cast<std::size_t>(at), frames - 1);
        // Clamped at the end: at pitch 0.5, the last of 8 output frames reads 3.5 in a 4-frame
        // clip and repeats frame 3.
        const std::size_t f1 = std::min(f0 + 1, frames - 1);
        const double t = at - f0;
        for (int c = 0; c < channels_; ++c) {
            const double a = samples_[f0 * channels_ + c], b = samples_[f1 * channels_ + c];
            v.samples[i * channels_ + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return v;
}

const std::vector<std::int16_t>& AudioClip::PitchedSamples(float pitch) {
    Variant& v = VariantFor(pitch);
    return PitchKey(pitch) == 100 ? samples_ : v.samples;
}

Mix_Chunk* AudioClip::Chunk(float pitch) {
    if (samples_.empty()) return nullptr;
    Variant& v = VariantFor(pitch);
    if (!v.chunk) {
        auto& samples = PitchKey(pitch) == 100 ? samples_ : v.samples;
        // A very short clip can resample to nothing: one frame at pitch 2 gives zero frames.
        if (samples.empty()) return nullptr;
        v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                    static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    }
    return v.chunk;
}

} // namespace engine
