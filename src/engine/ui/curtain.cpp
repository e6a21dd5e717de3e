/*
 * Finds curtains that hide what lies behind them: running, with the canvas as their nearest one,
 * and with a tint that is fully opaque.
 */
#include "engine/ui/curtain.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace Engine::Ui {

bool Curtain::isClosedOn(const Canvas& canvas) const {
    return running() && object().getInParents<Canvas>() == &canvas && Placement::of(object()).tint.a >= 1;
}

const Curtain* Curtain::closedOn(const Canvas& canvas) {
    for (const Occluder* occluder : roster<Occluder>()) {
        if (const auto* curtain = dynamic_cast<const Curtain*>(occluder);
            curtain && curtain->isClosedOn(canvas))
            return curtain;
    }
    return nullptr;
}

const Camera* Curtain::occludingCamera() const {
    const Canvas* canvas = running() ? object().getInParents<Canvas>() : nullptr;
    const auto place = canvas && isClosedOn(*canvas) ? canvas->place() : std::nullopt;
    // Also null for a closed curtain whose canvas is drawn without a camera.
    return place ? place->camera : nullptr;
}

} // namespace Engine::Ui
