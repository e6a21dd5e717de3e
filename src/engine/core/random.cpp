/*
 * Draws from two separate generators: `range` uses one that `seed` can restart, `scatter` one that
 * `seed` leaves alone.
 */
#include "engine/core/random.h"

#include <random>

namespace Engine::Random {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    return generator;
}

} // namespace

void seed(std::uint64_t seed) {
    generator().seed(seed);
}

int range(int low, int high) {
    // The distribution includes both its ends, hence `high - 1`: `range(0, 3)` gives 0, 1 or 2.
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(generator());
}

float range(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

float scatter(float low, float high) {
    // Default-seeded, so its sequence is the same in each run.
    static std::minstd_rand sequence;
    return low + (high - low) * std::uniform_real_distribution<float>()(sequence);
}

} // namespace Engine::Random
