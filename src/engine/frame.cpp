/*
 * Runs one frame in a fixed order: time, input, the fixed steps, the updates, drawing if wanted,
 * then clean-up and saving. Time goes first because it decides how many fixed steps follow, which
 * may be none or several.
 */
#include "engine/frame.h"

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/surface.h"
#include "engine/routine/runner.h"
#include "engine/scene/reaper.h"
#include "engine/scene/schedule.h"
#include "engine/ui/events.h"
#include "engine/ui/immediate.h"

namespace Engine {

void stepFrame(Draw draw) {
    const int fixedSteps = Time::beginFrame();

    Input::beginFrame();
    Ui::dispatchInput();

    for (int step = 0; step < fixedSteps; ++step) {
        Schedule::run(Phase::FixedUpdate);
        Physics::step();
    }

    Schedule::run(Phase::Update);
    Runner::stepAll();
    Schedule::run(Phase::Animate);
    Schedule::run(Phase::LateUpdate);
    Ui::Immediate::endFrame();

    if (Surface* surface = Surface::current(); surface && (draw == Draw::Always || Surface::needsPixels()))
        surface->draw();

    Reaper::sweep();
    // Last, so that preferences changed earlier in the frame go out in one write.
    Prefs::save();
}

} // namespace Engine
