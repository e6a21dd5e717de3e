/*
 * Times the four steps of encoding one GIF frame, each as a benchmark of its own. The frame is
 * drawn once from the title's models and shared by all four, while each run has its own encoder
 * writing to a string stream. Every round replays, untimed, the steps that come before the
 * measured one, because they work on the same encoder.
 */
#include "common/components/model_components.h"
#include "common/utils/extension_game_object.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/surface.h"
#include "engine/scene/world.h"
#include "media/gif/gif_encoder.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace Engine;
using namespace Kavo::Common;

namespace {

constexpr int kSide = 303;
constexpr int kPixels = kSide * kSide;

/// A recording's frame that is full of creatures: the middle of the title's dome.
GIF::GIFImage drawGameFrame() {
    const auto surface = Surface::offscreen();
    SceneObject& root = World::lasting().createChild("Tableau");
    Components::registerModelComponents();
    Utils::ExtensionGameObject::InstantiateChildFromPrefabs(root, "models/Title", "Title", true);
    auto& camera = root.createChild("Camera").add<Camera>();
    camera.orthographicSize = 3;
    camera.clearColor = Color{};
    camera.transform().setRotation(rotationFromEuler({-25, 0, 0}));
    // Backs away from the origin along the line of sight, so that the origin stays in the centre
    // whatever the tilt.
    camera.transform().setPosition(-40.F * camera.transform().forward());
    stepFrame(Draw::IfNeeded);

    GIF::GIFImage frame{Texture(camera.renderPicture(kSide, kSide))};
    frame.Flip();
    World::clear();
    return frame;
}

/// What the recorder does in four of the game's frames.
enum Step { kPalette, kFirstHalf, kSecondHalf, kCompression };

void EncodingStep(benchmark::State& state, Step measured) {
    // Static, so that the drawing happens once, before any timed loop.
    static const GIF::GIFImage frame = drawGameFrame();
    std::ostringstream stream;
    GIF::GIFEncoder writer(stream);
    writer.Start();
    // The second half takes the odd pixel: 303 * 303 = 91809 splits into 45904 and 45905.
    const std::function<void()> steps[] = {
        [&] { writer.ImgBefore(frame); }, [&] { writer.ImgProcess(frame, 0, kPixels / 2); },
        [&] { writer.ImgProcess(frame, kPixels / 2, kPixels - kPixels / 2); },
        [&] { writer.ImgAfter(frame); }};

    // Each step needs those before it, and must not find its own colours cached from the last round.
    for (auto _ : state) {
        state.PauseTiming();
        stream.str({});
        // For kSecondHalf this runs the palette and the first half; for kPalette it runs nothing.
        for (int step = kPalette; step < measured; ++step)
            steps[step]();
        state.ResumeTiming();
        steps[measured]();
    }
}
BENCHMARK_CAPTURE(EncodingStep, Palette, kPalette)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EncodingStep, FirstHalf, kFirstHalf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EncodingStep, SecondHalf, kSecondHalf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EncodingStep, Compression, kCompression)->Unit(benchmark::kMillisecond);

} // namespace
