#pragma once

namespace Kavo::Common::Components {

/// Lets models name this folder's components (docs/model-format.md). Call it before the first is built.
void registerModelComponents();

} // namespace Kavo::Common::Components
