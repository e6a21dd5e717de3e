#pragma once

#include "data/pomu_data.h"

namespace Kavo::Pomu::App {

/// While it lives, a long pause does not restart the game. It goes with its scene, however that ends.
struct RestartBan {
    RestartBan() { PomuData::disableRestart = true; }
    RestartBan(const RestartBan&) = delete;
    ~RestartBan() { PomuData::disableRestart = false; }
};

} // namespace Kavo::Pomu::App
