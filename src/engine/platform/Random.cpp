/*
 * Produces the random numbers from four 64-bit words of state. Seed fills them, NextU64 advances
 * them, and the bounded and float draws are all built on NextU64, so the order of calls decides
 * the results: one extra draw shifts everything after it.
 */
#include "engine/platform/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

// Advances x by reference, so successive calls give Seed four different words even from a seed of
// 0.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& word : s_)
        word = SplitMix64(x);
}

std::uint64_t Random::EntropySeed() {
    std::random_device device;
    std::uint64_t hi = device(), lo = device();
    auto t = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ((hi << 32) | lo) ^ t;
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    unsigned __int128 m = static_cast<unsigned __int128>(NextU64()) * bound;
    std::uint64_t low = static_cast<std::uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, the count of low values that would favour some results. For a
        // bound of 10 it is 6, so low values 0 to 5 are drawn again. It is always below bound,
        // which lets the test above skip this division for most draws when bound is small.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextU64()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because the distance from a very negative min to a large max
    // does not fit an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // 24 random bits: every value is exactly representable and below 1.
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Inclusive of max: 2^24 + 1 evenly spaced values.
    double t = static_cast<double>(Below((1ull << 24) + 1)) / static_cast<double>(1ull << 24);
    return static_cast<float>(min + (max - min) * t);
}

} // namespace engine
