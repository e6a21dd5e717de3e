#pragma once

#include "engine/scene/roster.h"

namespace Engine {

class Camera;

/// Something flat that may hide the whole screen, so that the cameras before its own need not draw.
class Occluder {
public:
    Occluder() { roster<Occluder>().push_back(this); }
    Occluder(const Occluder&) = delete;
    virtual ~Occluder() { std::erase(roster<Occluder>(), this); }

    /// The camera that it is painted with, while it is opaque; otherwise null.
    virtual const Camera* occludingCamera() const = 0;
};

} // namespace Engine
