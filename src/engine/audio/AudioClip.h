#pragma once
// A decoded sound: its resource name, length, and (with a sound device) its
// samples as signed 16-bit frames in the device's format. Pitched copies are
// made by resampling once per pitch (to 0.01) and cached with the clip.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds, int frequency, int channels,
              std::vector<std::int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Seconds at pitch 1.
    double Length() const { return length_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    bool HasSamples() const { return !samples_.empty(); }
    const std::vector<std::int16_t>& Samples() const { return samples_; }

    // The samples played at `pitch` (faster and higher above 1): a resampled copy, cached.
    const std::vector<std::int16_t>& PitchedSamples(float pitch);
    // The mixer's chunk over PitchedSamples(pitch), cached with it; null without samples.
    Mix_Chunk* Chunk(float pitch);
    // Pitched copies made so far (for tests of the cache).
    std::size_t PitchedCopies() const { return variants_.size(); }

    static int PitchKey(float pitch);

private:
    struct Variant {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    Variant& VariantFor(float pitch);

    std::string name_;
    double length_;
    int frequency_;
    int channels_;
    std::vector<std::int16_t> samples_;
    std::map<int, Variant> variants_;
};

} // namespace engine
