/*
 * Lists each painter from construction to destruction, in the order they were made.
 */
#include "engine/render/painter.h"

#include "engine/scene/roster.h"

namespace Engine {

Painter::Painter() {
    roster<Painter>().push_back(this);
}

Painter::~Painter() {
    std::erase(roster<Painter>(), this);
}

const std::vector<Painter*>& Painter::all() {
    return roster<Painter>();
}

} // namespace Engine
