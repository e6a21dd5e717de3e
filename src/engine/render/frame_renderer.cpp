/*
 * Composes a frame in the _screen target: black first, then the running cameras that are not
 * occluded, lowest depth first, then the overlay painters. Within one camera the order is clear
 * colour, backdrop painters, objects, front painters, image effects and hooks, so a hook sees what
 * the effects left. Drawing a camera alone shares only the object step, into a target of its own.
 * The constructor sets the blending that all of this builds on, so it needs a current GL context.
 */
#include "engine/render/frame_renderer.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/occluder.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

void clear(RenderTarget& target, Color color, const std::optional<PixelArea>& area = std::nullopt) {
    target.use();
    restrictDrawingTo(area);
    // Premultiplied, to match the blend function: white at alpha 0.5 is stored as 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    restrictDrawingTo(std::nullopt);
}

/// Whether a later camera paints over all that this one would draw, and no hook wants to look before that.
bool isOccluded(const Camera& camera) {
    const auto hides = [&](const Occluder* occluder) {
        const Camera* front = occluder->occludingCamera();
        // Strictly greater, so an occluder's camera does not hide others of its own depth, nor
        // itself.
        return front && front->depth > camera.depth;
    };
    return std::ranges::any_of(roster<Occluder>(), hides) &&
           std::ranges::none_of(runningBeside<CameraHook>(camera), &CameraHook::needsPixels);
}

} // namespace

FrameRenderer::FrameRenderer() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    _screen.resize({1, 1});
}

void FrameRenderer::draw() {
    _screen.resize({Screen::size().width, Screen::size().height});
    clear(_screen, Color::hex(0));
    for (const Camera* camera : Camera::all()) {
        if (camera->running() && !isOccluded(*camera))
            draw(*camera);
    }
    paint(PaintStage::Overlay, nullptr);
    // Asked once after all drawing, so an error is noticed here but not tied to the call that
    // caused it.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Log::fault("The graphics driver reports error " + std::to_string(error));
}

Bitmap FrameRenderer::drawAlone(const Camera& camera, glm::ivec2 size) {
    RenderTarget picture;
    picture.resize(size);
    clear(picture, camera.clearColor.value_or(Color::hex(0, 0)));
    drawObjects(camera, picture, picture.area());
    return picture.read(picture.area());
}

void FrameRenderer::draw(const Camera& camera) {
    const PixelArea viewport = PixelArea::of(camera.pixelRect());
    // Alpha is forced to 1 so that the screen stays opaque, whereas drawAlone keeps the colour's
    // own alpha and can give a see-through picture.
    if (camera.clearColor)
        clear(_screen, camera.clearColor->withAlpha(1), viewport);
    paint(PaintStage::Backdrop, &camera);
    drawObjects(camera, _screen, viewport);
    paint(PaintStage::Front, &camera);
    for (ImageEffect* effect : runningBeside<ImageEffect>(camera))
        Log::guarded(camera.name(), [&] { _pictures.apply(*effect, _screen); });
    for (CameraHook* hook : runningBeside<CameraHook>(camera))
        Log::guarded(camera.name(), [&] { hook->onRendered(); });
}

void FrameRenderer::drawObjects(const Camera& camera, RenderTarget& target, const PixelArea& viewport) {
    // The objects go into a layer of the renderer's own before they are laid over the target. An
    // empty area means there is nothing to lay over, and the target stays as it was.
    if (const PixelArea area = _objects.draw(camera, target.size(), viewport); !area.empty())
        _pictures.layOver(_objects.layer(), target, area);
}

void FrameRenderer::paint(PaintStage stage, const Camera* camera) {
    // Sorts by order, lowest first; painters of equal order keep the sequence in which
    // Painter::all lists them.
    std::multimap<int, Painter*> byOrder;
    for (Painter* painter : Painter::all()) {
        const auto place = painter->place();
        // Overlay painters are drawn once per frame with a null camera, so the camera in their
        // place is ignored.
        if (place && place->stage == stage && (stage == PaintStage::Overlay || place->camera == camera))
            byOrder.emplace(place->order, painter);
    }
    for (const auto& entry : byOrder)
        Log::guarded("a painter", [&] { _quads.paint(*entry.second, _screen); });
}

} // namespace Engine
