/*
 * Decides which canvases are shown and in what order, and paints one by walking its elements.
 * place() gives the order and is empty for a canvas that is not shown; shown() filters and sorts
 * by it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/curtain.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Ui {
namespace {

Vec2 screenSize() {
    // At least one pixel each way, so that scale() is not zero when screenArea() divides by it.
    return glm::max(Vec2(Screen::size().width, Screen::size().height), Vec2(1));
}

auto drawingOrder(const Canvas* canvas) {
    const Painter::Place place = canvas->place().value_or(Painter::Place{});
    // False sorts before true, so canvases without a camera come last and lie on top.
    return std::tuple(!place.camera, place.camera ? place.camera->depth : 0, place.stage, place.order);
}

} // namespace

float Canvas::scale() {
    const Vec2 ratio = screenSize() / kDesignSize;
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::screenArea() {
    // A 1012 by 2400 screen has scale min(2, 2.67) = 2, so its area is 506 by 1200.
    const Vec2 half = screenSize() / scale() / 2.F;
    return Rect::between(-half, half);
}

std::vector<Canvas*> Canvas::shown() {
    std::vector<Canvas*> canvases;
    for (Painter* painter : Painter::all())
        if (auto* canvas = dynamic_cast<Canvas*>(painter); canvas && canvas->place())
            canvases.push_back(canvas);
    std::ranges::stable_sort(canvases, {}, drawingOrder);
    return canvases;
}

std::optional<Painter::Place> Canvas::place() const {
    if (!running() || (camera && !camera->running()))
        return std::nullopt;
    if (camera)
        return Place{isBackdrop ? PaintStage::Backdrop : PaintStage::Front, camera.get(), order};

    const Canvas* outer = object().parent() ? object().parent()->getInParents<Canvas>() : nullptr;
    // An outer canvas that is not shown hides this one too.
    std::optional<Place> place = outer ? outer->place() : Place{};
    if (place)
        place->order = order;
    return place;
}

void Canvas::paint(QuadBatch& batch) {
    GlyphAtlas::instance().trim();
    Brush brush(batch);
    const Element* curtain = Curtain::closedOn(*this);
    visitElements(*this, [&](Element& element, const Placement& placement) {
        // Drawing starts with the closed curtain itself; elements before it are skipped.
        if (&element == curtain)
            curtain = nullptr;
        if (!curtain && placement.tint.a > 0 && !placement.clip.empty())
            element.draw(brush.at(placement));
    });
}

} // namespace Engine::Ui
