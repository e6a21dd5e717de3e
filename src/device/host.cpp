/*
 * Runs routines on one shared component in the lasting world, made at first use and again whenever
 * its handle is empty.
 */
#include "device/host.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Device {

void runAside(Engine::Routine routine) {
    static Engine::Handle<Engine::Component> host;
    if (!host)
        host = Engine::World::lasting().createChild("Device").add<Engine::Component>();
    host->start(std::move(routine));
}

} // namespace Device
