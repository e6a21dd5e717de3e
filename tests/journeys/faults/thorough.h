#pragma once

#include <cstdlib>

namespace Testing {

/// Whether to run the long form of the tests in this folder, as `POMU_THOROUGH=1` asks.
inline bool isThorough() {
    return std::getenv("POMU_THOROUGH") != nullptr;
}

} // namespace Testing
