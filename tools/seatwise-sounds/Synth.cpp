/*
 * Produces sound as float samples and saves them as 16-bit WAV. A Buffer starts silent at a fixed
 * length; Note and Noise add on top of what is there, and whatever runs past the end is dropped.
 * Envelope::At shapes both of them, and Osc turns a phase into a wave value. Echo, Normalize and
 * MakeLoopable then rework the whole buffer in place, so their order matters and they belong after
 * the last note. WriteWav changes nothing in the buffer and reports failure through its result and
 * `error`.
 */
#include "Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace sounds {
namespace {

// `phase` counts cycles, not radians. Subtracting the floor also wraps the negative phases that
// modulation can cause: -0.25 becomes 0.75.
double Osc(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * p);
    case Wave::Triangle:
        // Runs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then back down.
        return 1.0 - 4.0 * std::abs(p - 0.5);
    case Wave::Square:
        return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw:
        return 2.0 * p - 1.0;
    }
    return 0;
}

// A xorshift generator. A state of zero would stay zero for good, so callers must start it with
// another value.
std::uint32_t NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Writes the lowest byte first, as WAV requires: 44100 (0xAC44) in 4 bytes gives 44 AC 00 00.
void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

// Level at `t` seconds into a note held for `length`. A zero attack or decay is fine, since its
// branch is then never entered and nothing is divided by it.
double Envelope::At(double t, double length) const {
    if (t < 0) return 0;
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    if (t > length) {
        double r = (t - length) / std::max(release, 1e-4);
        // The release starts from the level reached at `length`, which may still be mid-decay:
        // attack 0.004, decay 0.18, sustain 0 and length 0.1 give about 0.47. Passing length + 1
        // keeps this inner call out of the release branch.
        double held = Envelope{attack, decay, sustain, release}.At(length, length + 1);
        level = r >= 1 ? 0 : held * (1 - r);
    }
    return level;
}

// Equal temperament with note 69 at 440 Hz; 12 notes up doubles it, so 81 is 880 Hz.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Buffer::Buffer(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}

void Buffer::Note(const Voice& v, double start, double length) {
    const double total = length + v.env.release;
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * kSampleRate);
    const auto count = static_cast<std::size_t>(total * kSampleRate);
    double phase = 0, modPhase = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Reaches 1 at the end of the held part, so the release stays on endHz.
        double glide = std::min(1.0, t / std::max(length, 1e-4));
        // Interpolates by ratio, so equal times cover equal musical intervals: 440 to 880 Hz
        // passes 622 Hz halfway. startHz must not be zero.
        double hz = v.startHz * std::pow(v.endHz / v.startHz, glide);
        if (v.vibratoDepth > 0) hz *= 1.0 + v.vibratoDepth * std::sin(2 * std::numbers::pi * v.vibratoHz * t);
        double mod = 0;
        if (v.fmDepth > 0) {
            // Both phases are summed sample by sample because `hz` may change; computing them as
            // hz * t would make the wave jump during a glide.
            modPhase += hz * v.fmRatio / kSampleRate;
            // The envelope scales the modulation too, so a bell loses brightness as it fades.
            mod = v.fmDepth * std::sin(2 * std::numbers::pi * modPhase) * v.env.At(t, length);
        }
        phase += hz / kSampleRate;
        samples_[first + i] += static_cast<float>(v.gain * v.env.At(t, length) * Osc(v.wave, phase + mod));
    }
}

void Buffer::Noise(double start, double length, double gain, double cutoffHz, const Envelope& env,
                   std::uint32_t seed) {
    std::uint32_t state = seed ? seed : 1;
    // One-pole filter coefficient: 900 Hz gives about 0.12 and 6000 Hz about 0.57. Lower cutoffs
    // follow the noise more slowly and so also come out quieter.
    const double alpha = 1.0 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate);
    double lp = 0;
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>((length + env.release) * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double white = (NextNoise(state) / 4294967295.0) * 2.0 - 1.0;
        lp += alpha * (white - lp);
        double t = static_cast<double>(i) / kSampleRate;
        samples_[first + i] += static_cast<float>(gain * env.At(t, length) * lp);
    }
}

void Buffer::Mix(const Buffer& other, double start, double gain) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    for (std::size_t i = 0; i < other.samples_.size() && first + i < samples_.size(); ++i) {
        samples_[first + i] += static_cast<float>(gain * other.samples_[i]);
    }
}

void Buffer::Echo(double delay, double feedback, double mix) {
    const auto d = static_cast<std::size_t>(delay * kSampleRate);
    // A delay of zero samples would make wet[i] read itself, and one as long as the buffer would
    // have nothing to repeat.
    if (d == 0 || d >= samples_.size()) return;
    std::vector<float> wet(samples_.size(), 0.0f);
    for (std::size_t i = d; i < samples_.size(); ++i) {
        // Feeding `wet` back makes repeats that shrink by `feedback`: with 0.25 and a mix of 0.2
        // they are 0.2, 0.05 and 0.0125 of the original.
        wet[i] = static_cast<float>(samples_[i - d] + feedback * wet[i - d]);
    }
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += static_cast<float>(mix * wet[i]);
}

void Buffer::Normalize(double peak) {
    float maxAbs = 0;
    for (float s : samples_)
        maxAbs = std::max(maxAbs, std::abs(s));
    // Silence has no peak to scale by and is left as it is.
    if (maxAbs <= 0) return;
    const double scale = peak / maxAbs;
    const std::size_t fade = std::min<std::size_t>(samples_.size() / 2, kSampleRate / 500); // 2 ms
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        double g = scale;
        if (i < fade) g *= static_cast<double>(i) / fade;
        if (samples_.size() - i <= fade) g *= static_cast<double>(samples_.size() - i - 1) / fade;
        // The tanh curve keeps 1 at 1 and lifts what lies below: a scaled value of 0.6 becomes
        // about 0.74.
        samples_[i] = static_cast<float>(std::tanh(samples_[i] * g * 1.2) / std::tanh(1.2));
    }
}

void Buffer::MakeLoopable(double fadeSeconds) {
    const auto fade = static_cast<std::size_t>(fadeSeconds * kSampleRate);
    if (fade * 2 >= samples_.size()) return;
    // Fold the tail's last `fade` samples over the head, then drop them.
    const std::size_t tail = samples_.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        double w = static_cast<double>(i) / fade;
        // At i = 0 this is purely the first tail sample, the one that follows the new last sample,
        // so the wrap continues the original signal.
        samples_[i] = static_cast<float>(samples_[i] * w + samples_[tail + i] * (1 - w));
    }
    samples_.resize(tail);
}

bool Buffer::WriteWav(const std::filesystem::path& file, std::string& error) const {
    std::filesystem::path tmp = file;
    // Written beside the target, so the rename stays in one folder and a half-written file never
    // carries the final name.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = fmt::format("cannot write {}", tmp.string());
            return false;
        }
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
        // for the data header make 36.
        PutLE(out, 36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        PutLE(out, 16, 4);
        PutLE(out, 1, 2); // PCM
        PutLE(out, 1, 2); // mono
        PutLE(out, kSampleRate, 4);
        PutLE(out, kSampleRate * 2, 4);
        PutLE(out, 2, 2);
        PutLE(out, 16, 2);
        out.write("data", 4);
        PutLE(out, dataBytes, 4);
        for (float s : samples_) {
            // Clamping comes first because a value beyond 1 would not fit in 16 bits; 1.0 becomes
            // 32767 and -1.0 becomes -32767.
            auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
            PutLE(out, static_cast<std::uint16_t>(v), 2);
        }
        if (!out.flush()) {
            error = fmt::format("cannot write {}", tmp.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = fmt::format("cannot rename {} to {}: {}", tmp.string(), file.string(), ec.message());
        return false;
    }
    return true;
}

} // namespace sounds
