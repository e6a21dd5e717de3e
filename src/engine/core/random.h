#pragma once

#include <cstdint>

/// The game's one source of chance, so that a seed fixes every choice. Main thread only; not for secrets.
namespace Engine::Random {

void seed(std::uint64_t seed);

/// From `low` up to but not including `high`; `low` when the range is empty.
int range(int low, int high);
/// From `low` to `high`.
float range(float low, float high);
/// Likewise, for what is only seen. It has a sequence of its own, because how many sparks fly depends on how
/// long things take to load, and that must not move the game's luck.
float scatter(float low, float high);

} // namespace Engine::Random
