/*
 * Takes pictures of a model by writing it as GLB and loading that with the engine's own parser.
 * `show` has to come first, as `advance` works on the model it put in the world; `shoot` then aims
 * the lasting camera and renders.
 */
#include "tools/content/studio.h"

#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kPitch = -25;
// The projection is orthographic, so this distance does not change the size in the picture.
constexpr float kDistance = 60;

} // namespace

Studio::Studio() : _surface(Surface::offscreen()) {
    _camera = &World::lasting().createChild("Camera").add<Camera>();
    _camera->transform().setRotation(rotationFromEuler({kPitch, 0, 0}));
}

Studio::~Studio() {
    // Runs before the members are destroyed, so `_surface` still exists while the world is
    // cleared.
    World::clear();
}

void Studio::show(const Model& model, float turn, bool still) {
    // Placed in a set, the model is rid of the components that only the game knows.
    const auto first = std::ranges::find(model.states, 0, &State::owner);
    // Only a state with owner 0 is handed on to be played; `still`, or the lack of such a state,
    // gives null.
    Model set{.nodes = {{.name = "Set"}}};
    set.embed(model, 0, {.rotation = rotationFromEuler({0, turn, 0})},
              still || first == model.states.end() ? nullptr : &*first);
    if (_model)
        _model->destroyNow();
    _model = &Engine::Model::parse(asBytes(writeGlb(set)), "Set")->instantiate(&World::lasting());
    advance(0);
}

void Studio::advance(float seconds) {
    for (Animator* animator : _model->getAllInChildren<Animator>())
        animator->advance(seconds);
}

Bitmap Studio::shoot(Vec3 centre, float span, glm::ivec2 size, std::optional<Color> backdrop) {
    _camera->transform().setPosition(centre - _camera->transform().forward() * kDistance);
    // Half the height: a span of 4 sets 2.
    _camera->orthographicSize = span / 2;
    _camera->clearColor = backdrop;
    return _camera->renderPicture(size.x, size.y);
}

} // namespace Content
