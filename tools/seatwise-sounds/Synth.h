#pragma once
// A tiny additive/FM synthesiser for the game's sounds: mono float buffers,
// voices with envelopes, and a WAV writer. Deterministic: the same build
// writes the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.0, release = 0.05; // seconds / level
    double At(double t, double length) const;
};

struct Voice {
    Wave wave = Wave::Sine;
    double startHz = 440, endHz = 440; // exponential glide over the note
    double gain = 0.5;
    Envelope env;
    double fmRatio = 0, fmDepth = 0; // frequency modulation, for bells
    double vibratoHz = 0, vibratoDepth = 0;
};

class Buffer {
public:
    explicit Buffer(double seconds);
    double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    // Adds a note starting at `start` lasting `length` seconds (release runs after it).
    void Note(const Voice& voice, double start, double length);
    // Band-limited-ish noise burst: white noise through a one-pole low-pass.
    void Noise(double start, double length, double gain, double cutoffHz, const Envelope& env,
               std::uint32_t seed);
    // Mixes another buffer in at `start`.
    void Mix(const Buffer& other, double start, double gain);
    // Soft echo, for space.
    void Echo(double delay, double feedback, double mix);
    // Scales to the given peak (e.g. 0.7) and applies short fades at both ends.
    void Normalize(double peak);
    // Crossfades the tail into the head so the buffer loops without a click.
    void MakeLoopable(double fadeSeconds);
    bool WriteWav(const std::filesystem::path& file, std::string& error) const;

private:
    std::vector<float> samples_;
};

double NoteHz(int midi);

} // namespace sounds
