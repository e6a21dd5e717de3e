#pragma once

#include "data/player/records.h"

namespace Kavo::Pomu::App {

/// Null when the table, or that icon of it, has not been loaded.
inline std::shared_ptr<Engine::Sprite> iconOf(const SpriteTable& table, int id) {
    const auto* icon = table ? table->find(id) : nullptr;
    return icon ? *icon : nullptr;
}

} // namespace Kavo::Pomu::App
