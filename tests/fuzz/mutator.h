#pragma once

#include "engine/core/json.h"

#include <functional>
#include <random>

namespace Fuzz {

/// Changes inputs with a knowledge of their formats, since changing bytes alone seldom gets past a parser.
class Mutator {
public:
    using ChangeBytes = std::function<std::string(std::string)>;

    Mutator(unsigned seed, ChangeBytes changeBytes) : bytes(std::move(changeBytes)), _random(seed) {}

    /// From 0 up to, but not including, `count`.
    std::size_t below(std::size_t count) { return _random() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    // Each changes mere bytes now and then, and whenever it cannot read its input.
    std::string json(std::string text);
    std::string glb(std::string file);

    const ChangeBytes bytes;

private:
    void change(Engine::Json& document);

    std::minstd_rand _random;
};

} // namespace Fuzz
