#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace Testing {

/// A small model that uses most of docs/model-format.md, for tests to change before they pack it.
///
/// "Root" has an animator and the children "Body", a red, textured, unlit square of two units that the state
/// "Hop" (trigger "Tap", event Kick 13) lifts by 2 in a second; "Target", with a collider; and the particle
/// template "Puff".
struct SampleModel {
    SampleModel();

    Engine::Bytes glb() const;

    Engine::Json json;
    Engine::Bytes binary;
};

} // namespace Testing
