#include "engine/frame.h"

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/surface.h"
#include "engine/routine/runner.h"
#include "engine/scene/reaper.h"
#include "engine/scene/schedule.h"

namespace Engine {

void stepFrame(Draw draw) {
    const int fixedSteps = Time::beginFrame();

    Input::beginFrame();

    for (int step = 0; step < fixedSteps; ++step) {
        Schedule::run(Phase::FixedUpdate);
        Physics::step();
    }

    Schedule::run(Phase::Update);
    Runner::stepAll();
    Schedule::run(Phase::Animate);
    Schedule::run(Phase::LateUpdate);

    if (Surface* surface = Surface::current(); surface && (draw == Draw::Always || Surface::needsPixels()))
        surface->draw();

    Reaper::sweep();
    Prefs::save();
}

} // namespace Engine
