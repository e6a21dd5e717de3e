#pragma once

#include "engine/routine/routine.h"

namespace Device {

/// Runs a service's routine in the frame loop, apart from every scene.
void runAside(Engine::Routine routine);

} // namespace Device
