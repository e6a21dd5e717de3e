#pragma once

#include <cstdint>

/// The game's one source of chance, so that a seed fixes every choice. Main thread only; not for secrets.
namespace Engine::Random {

void seed(std::uint64_t seed);

/// From `low` up to but not including `high`; `low` when the range is empty.
int range(int low, int high);
/// From `low` to `high`.
float range(float low, float high);

} // namespace Engine::Random
