#pragma once

#include "engine/core/json.h"

#include <string_view>

namespace Kavo::Pomu::App {

/// Throws unless the screens could read `record` once it is stored under `key`: its parallel lists are
/// equally long and hold what they should, and the master tables know the ids that it names.
void checkRecord(std::string_view key, const Engine::Json& record);

} // namespace Kavo::Pomu::App
