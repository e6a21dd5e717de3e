#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr int kModels = 24;
constexpr int kLimbs = 6;

/// Of 4 * rings * rings triangles.
MeshPtr ball(std::uint32_t rings) {
    const std::uint32_t around = 2 * rings + 1;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < (rings + 1) * around; ++i) {
        const Vec2 degrees = Vec2(i / around, i % around) * 180.f / static_cast<float>(rings);
        const Vec3 point = rotationFromEuler({degrees, 0}) * Vec3(0, 1, 0);
        vertices.push_back({point, point});
        if (i / around < rings && i % around < around - 1)
            indices.insert(indices.end(), {i, i + around, i + 1, i + 1, i + around, i + around + 1});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

SceneObject& addSolid(SceneObject& parent, const MeshPtr& mesh, Vec3 position, float radius) {
    SceneObject& solid = parent.createChild("Solid");
    solid.add<MeshDrawable>().mesh = mesh;
    solid.transform().setLocalPosition(position);
    solid.transform().setLocalScale(Vec3(radius));
    return solid;
}

/// As much as a full dome: 40,000 triangles, most of them in small moving parts, across the screen's width.
Camera& buildDome() {
    auto& camera = World::top().createChild("Camera").add<Camera>();
    camera.transform().setPosition({0, 0, 30});
    camera.orthographicSize = 9;
    addSolid(World::top(), ball(20), {0, 0, -12}, 5);
    addSolid(World::top(), ball(20), {0, -2, -6}, 4);

    AnimationClip wiggle{.length = 1};
    for (std::size_t limb = 0; limb < kLimbs; ++limb) {
        wiggle.tracks.push_back(
            {limb, AnimationTrack::Property::Rotation, false, {0, 1}, {{0, 0, 0, 1}, {0, 0, 1, 0}}});
        wiggle.tracks.push_back(
            {limb, AnimationTrack::Property::Scale, false, {0, 1}, {Vec4(0.3f), Vec4(0.4f)}});
    }
    const MeshPtr mesh = ball(8);
    for (int i = 0; i < kModels; ++i) {
        SceneObject& model = World::top().createChild("Model");
        model.transform().setPosition(Vec3(i % 6 - 2.5, i / 6 - 1.5, 0) * 1.5f);
        std::vector<Handle<SceneObject>> limbs;
        for (int limb = 0; limb < kLimbs; ++limb)
            limbs.emplace_back(addSolid(model, mesh, Vec3(limb % 2, limb / 2, 0) * 0.3f, 1));
        auto& animator = model.add<Animator>();
        animator.setNodes(limbs);
        animator.setGraph({{{"Idle", wiggle, true}}});
    }
    return camera;
}

/// Pictures of one size, each with a texture of its own, in rows from the bottom of the screen.
struct Tiles : Painter {
    Tiles(Place where, Vec2 size, int count) : where(where), size(size) {
        for (int i = 0; i < count; ++i)
            textures.push_back(Texture::create(
                Bitmap(static_cast<int>(size.x), static_cast<int>(size.y), {255, 248, 234, 255})));
    }
    std::optional<Place> place() const override { return where; }
    void paint(QuadBatch& batch) override {
        for (int i = 0; i < std::ssize(textures); ++i) {
            const Vec2 corner = size * Vec2(i % 10, i / 10);
            batch.draw({Quad::cornersOf(Rect::between(corner, corner + size)), textures[i].get()});
        }
    }

    Place where;
    Vec2 size;
    std::vector<TexturePtr> textures;
};

void StepAFrame(benchmark::State& state, Draw draw) {
    const auto clock = std::make_shared<SteppedClock>();
    Time::setClock(clock);
    Screen::setDeviceSize({506, 900});
    const auto surface = Surface::offscreen();
    const Camera& camera = buildDome();
    const Tiles backdrop({PaintStage::Backdrop, &camera}, {506, 900}, 1);
    const Tiles buttons({}, {50, 50}, 40);
    // The first drawn frame compiles the shaders.
    stepFrame(draw);
    surface->present();
    for (auto _ : state) {
        clock->advance(1.0 / 60);
        stepFrame(draw);
        surface->present();
    }
    World::clear();
}
BENCHMARK_CAPTURE(StepAFrame, FullDomeDrawn, Draw::Always)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StepAFrame, FullDomeUndrawn, Draw::IfNeeded)->Unit(benchmark::kMillisecond);

} // namespace
