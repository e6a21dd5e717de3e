#pragma once

#include "standins/server/master.h"
#include "standins/server/player.h"
#include "standins/server/rules/refusal.h"

#include <random>

namespace Standins {

/// The rules' source of chance.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// Both ends included.
    template <typename Integer>
    Integer between(Integer least, Integer most) {
        return std::uniform_int_distribution<Integer>(least, most)(_engine);
    }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(_engine); }
    /// `choices` must not be empty.
    int oneOf(const std::vector<int>& choices) {
        return choices[between<std::size_t>(0, choices.size() - 1)];
    }

private:
    std::mt19937_64 _engine;
};

/// All that a rule may look at, and the one thing that it may change.
struct Turn {
    Player& player;
    const Master& master;
    Moment now;
    Dice& dice;
};

} // namespace Standins
