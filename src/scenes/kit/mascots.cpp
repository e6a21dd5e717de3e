/*
 * Puts pictures of creatures into the interface, and a spray of stars. A creature is found by its
 * id and shown in a `portrait`; one that moves gets a `group` round it, which holds the place
 * while the motion works on the picture inside. The stars are simulated by an emitter and drawn by
 * an element on the same object.
 */
#include "scenes/kit/mascots.h"

#include "engine/assets/resources.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/brush.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

namespace {

/// Draws the particles of the emitter beside it, which no camera does.
class Spray : public Ui::Element {
public:
    // Each particle becomes a square about its position: one at (10, 20) with a shown size of 8
    // covers (6, 16) to (14, 24). The emitter must be on this same object.
    void draw(Ui::Brush& brush) override {
        for (const auto& particle : object().require<Engine::ParticleEmitter>().particles()) {
            const Vec2 at = particle.position;
            const Vec2 half(particle.shownSize() / 2);
            brush.draw(Engine::Rect::between(at - half, at + half), particle.color, _star->texture.get(),
                       _star->uv());
        }
    }

private:
    // Looked up when the element is made, so a missing picture throws there and not in the middle
    // of drawing.
    Engine::SpritePtr _star = sprite("icons/sparkle");
};

} // namespace

// An id without a picture does not throw here, as it would in `sprite`. `likeness` passes the
// empty sprite on to a portrait, which then draws nothing.
Engine::SpritePtr likenessOf(int id) {
    return Engine::Resources::sprite("icons/" + std::to_string(id));
}

Widget<Ui::Image> likeness(Node parent, int id, float size) {
    const auto widget = portrait(parent, size);
    widget->sprite = likenessOf(id);
    return widget;
}

Widget<Ui::Box> emptyNote(Node parent, int id, std::string headline, std::string advice) {
    constexpr float kSize = 170;
    const auto note = group(parent, "EmptyNote").fill().hidden();
    const Node lines = column(note, {.gap = 4}).fill({.bottom = 60}); // Clear of a toast.
    sway(likeness(group(lines, "Mascot").size(kSize), id, kSize), 4, 2.4F);
    label(lines, std::move(headline), {.look = Theme::kHeading});
    label(lines, std::move(advice), {.look = Theme::kNote});
    return note;
}

Widget<Ui::Image> peek(Node popup, int id, Vec2 corner) {
    constexpr float kSize = 136;
    const Node perch = group(popup, "Peek").size(kSize).on(corner, {60, -36}).behind();
    // The period depends on the corner: an x of 0 gives 1.8 seconds and an x of 1 gives 2.3, so
    // two creatures on one popup do not move in step.
    return bob(likeness(perch, id, kSize), {0, 3}, 1.8F + corner.x / 2);
}

Widget<Ui::Box> sparkles(Node parent) {
    constexpr int kUnseenLayer = 31;
    const auto widget = group(parent, "Sparkles").fill();
    // Keeps the particles out of the cameras' pictures, or they could show a second time beside
    // those that `Spray` draws.
    widget.object().setLayer(kUnseenLayer);
    auto& emitter = widget.add<Engine::ParticleEmitter>();
    emitter.settings = {.burst = 10,
                        .rate = 16,
                        .life = {0.6F, 1},
                        .speed = {90, 190},
                        .size = {20, 38},
                        .spread = 180,
                        .radius = 30,
                        .gravity = 140,
                        .drag = 1,
                        .colors = {Theme::kButter, Theme::kCoral, Theme::kMint}};
    widget.add<Spray>();
    return widget;
}

} // namespace Scenes
