#pragma once
// The game's one random service. The standard library's distributions give
// different numbers on different standard libraries, so a seed would not
// replay the same game on a phone; everything here is our own arithmetic over
// one xoshiro256** engine, identical everywhere.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EA7'0157'2026'1223ull) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return seed_; }
    // A seed from the operating system's entropy, for unseeded runs.
    static std::uint64_t EntropySeed();

    std::uint64_t NextU64();
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform in [0, bound); 0 when bound is 0. Unbiased (Lemire's method).
    std::uint64_t Below(std::uint64_t bound);
    // Uniform float in [0, 1).
    float Value();
    // Uniform float in [min, max] (order of the bounds does not matter).
    float Range(float min, float max);

    // Fisher-Yates shuffle.
    template <typename T> void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(Below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t seed_ = 0;
    std::uint64_t s_[4] = {};
};

} // namespace engine
