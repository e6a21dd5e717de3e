/*
 * Renders small scenes offscreen and compares single pixels with colours worked out by hand. The
 * fixture provides a black camera, to which tests add squares, painters, effects or further
 * cameras before taking a shot. A shot is kept until the next one, so several pixels can be
 * checked against the same picture. Some tests also replace the surface, to see that textures
 * survive it.
 */
#include "engine/core/screen.h"
#include "engine/render/image_effect.h"
#include "engine/render/painter.h"
#include "engine/render/particle_emitter.h"
#include "tests/support/drawing_test.h"

namespace {

using namespace Engine;
using Testing::looksLike;

constexpr Color kRed = Color::hex(0xFF0000);
constexpr Color kGreen = Color::hex(0x00FF00);
constexpr Color kBlue = Color::hex(0x0000FF);
constexpr Color kBlack = Color::hex(0);
constexpr Vec2 kMiddle{50, 50};

// A painter that shows one quad. Tests never hand it to anything: it is drawn for as long as it
// exists, so it must stay in scope until the shot is taken.
struct Flat : Painter {
    Flat(Place where, Quad quad) : where(where), quad(quad) {}
    std::optional<Place> place() const override { return where; }
    void paint(QuadBatch& batch) override {
        // Set on each call, also when there is no clip.
        batch.setClip(clip);
        batch.draw(quad);
    }

    Place where;
    Quad quad;
    std::optional<Rect> clip;
};

Quad filled(Rect rect, Color color) {
    return {.corners = Quad::cornersOf(rect), .color = color};
}

/// A screen of 100 by 100, on which a unit of the world is 10 pixels.
struct Render : Testing::DrawingTest {
    Render() { Screen::setDeviceSize({100, 100}); }

    static MeshDrawable& addSquare(Vec3 position, Color color, float size = 4) {
        auto& square = create().add<MeshDrawable>();
        square.mesh = Mesh::quad();
        // Colours with alpha below 1 are marked as blended and so are sorted and mixed; the others
        // hide what is behind them.
        square.material() = {.shading = Shading::Unlit, .color = color, .blended = color.a < 1};
        square.transform().setPosition(position);
        // At the default size of 4, a square in the middle covers the pixels from 30 to 70.
        square.transform().setLocalScale(Vec3(size));
        return square;
    }

    // Takes a new shot first. After a change use this one; pixelAt alone reads the shot that is
    // already there.
    Pixel drawnAt(Vec2 point) {
        shot();
        return pixelAt(point);
    }

    Camera& camera = addCamera(kBlack);
};

TEST_F(Render, SolidThingsHideAndSeeThroughOnesBlendFromFarToNear) {
    // The squares are added from near to far, so a renderer that kept the order of creation would
    // fail. Over red, green gives (0.5, 0.5, 0) and then blue gives (0.25, 0.25, 0.5). The two
    // white ones lie behind the solid red and must not show.
    auto& nearer = addSquare({0, 0, 2}, kBlue.withAlpha(0.5f));
    addSquare({0, 0, 1}, kGreen.withAlpha(0.5f));
    addSquare({0, 0, 0}, kRed);
    addSquare({0, 0, -1}, Color{});
    addSquare({0, 0, -2}, Color{}.withAlpha(0.5f));
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), {0.25f, 0.25f, 0.5f}));
    // A lower sorting order is drawn earlier, whatever the distance: blue now comes before green,
    // which ends as (0.25, 0.5, 0.25).
    nearer.sortingOrder = -1;
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), {0.25f, 0.5f, 0.25f}));
}

TEST_F(Render, ALaterCameraDrawsOnlyItsLayersOverEverythingEarlier) {
    addSquare({0, 0, 5}, kRed);
    // Lies behind the red square and covers the pixels from 45 to 55. It can show only if the
    // second camera ignores the depths that the first one left.
    addSquare({0, 0, -5}, kGreen, 1).object().setLayer(19);
    Camera& top = addCamera();
    top.layerMask = 1 << 19;
    top.depth = 1;
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), kGreen));
    EXPECT_TRUE(looksLike(pixelAt({60, 60}), kRed));
    top.depth = -1;
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), kRed));
}

TEST_F(Render, ToonShadingHasALitAndAShadedToneAndEdgesAreSmooth) {
    auto& square = addSquare({}, {0.5f, 0.5f, 0.5f});
    square.material().shading = Shading::Toon;
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), {0.5f, 0.5f, 0.5f}));
    square.transform().setRotation(rotationAbout({0, 1, 0}, 50));
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), {0.43f * 0.92f, 0.43f * 0.84f, 0.43f * 0.89f}));

    square.object().destroyNow();
    // The shift of 0.05 is half a pixel, so the right edge falls at 70.5 and pixel 70 is half
    // covered, which smoothing shows as half red.
    addSquare({0.05f, 0, 0}, kRed).transform().setLocalScale({-4, 4, 0}); // Mirrored and flat, yet shown.
    EXPECT_TRUE(looksLike(drawnAt({70, 50}), {0.5f, 0, 0}));
}

TEST_F(Render, ScreenAndWorldPointsAgreeWithWhatIsDrawn) {
    const Vec3 point{1.5f, -1, 2};
    addSquare(point, kRed, 1);
    camera.viewport = {0.2f, 0.1f, 0.8f, 0.7f};
    camera.transform().setPosition({1, 4, 9});
    camera.transform().setRotation(rotationFromEuler({-25, 10, 0}));
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // The result carries the depth as its third coordinate, which the way back to the world
        // needs.
        const Vec3 onScreen = camera.worldToScreen(point);
        EXPECT_TRUE(looksLike(drawnAt(onScreen), kRed));
        EXPECT_LT(glm::distance(camera.screenToWorld(onScreen), point), 1e-3f);
        const Ray ray = camera.rayThrough(onScreen);
        // Lands on the point only if the ray's direction has length 1.
        EXPECT_LT(glm::distance(ray.at(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(Render, PaintersGoUnderAndOverTheObjectsAndAreClipped) {
    addSquare({}, kRed);
    // Created first yet drawn last: the stage decides the order, not the creation. Its clip ends
    // at height 10, so pixel 9 is whitened and pixel 10 is not.
    Flat overlay({}, filled({0, 0, 100, 100}, Color{}.withAlpha(0.5f)));
    overlay.clip = Rect{0, 0, 100, 10};
    const Flat front({PaintStage::Front, &camera}, filled({0, 0, 40, 100}, kGreen));
    const Flat backdrop({PaintStage::Backdrop, &camera}, filled({0, 0, 100, 100}, kBlue));
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), kRed));
    EXPECT_TRUE(looksLike(pixelAt({35, 50}), kGreen));
    EXPECT_TRUE(looksLike(pixelAt({90, 10}), kBlue));
    EXPECT_TRUE(looksLike(pixelAt({90, 9}), {0.5f, 0.5f, 1}));
}

TEST_F(Render, ATextureIsUprightFollowsUpdatesAndOutlivesTheSurface) {
    Texture texture(Bitmap(10, 10, {255, 0, 0, 255}));
    const Flat flat({}, {Quad::cornersOf({0, 0, 100, 100}), &texture});
    EXPECT_TRUE(looksLike(drawnAt({10, 90}), kRed));
    // The patch overhangs the corner by one pixel each way, and only 4 by 4 of it land. It
    // replaces the red, alpha included, so over black it shows as half green.
    texture.update(Bitmap(5, 5, {0, 255, 0, 128}), -1, -1);
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(looksLike(drawnAt({10, 90}), {0, 0.5f, 0}));
        EXPECT_TRUE(looksLike(pixelAt({10, 10}), kRed));
        // The old surface must be gone before the new one is made; a plain assignment would make
        // the new one first.
        surface.reset();
        surface = Surface::offscreen();
    }
}

TEST_F(Render, APictureGivenUpToTheDriverIsTintedAndComesBackWhenAskedFor) {
    const Bitmap yellow(10, 10, {255, 255, 0, 255});
    int made = 0;
    // The maker refers to the counter and the bitmap above, which therefore have to outlive the
    // texture.
    const TexturePtr texture = Texture::from([&] {
        ++made;
        return yellow;
    });
    const Flat ground({}, filled({0, 0, 100, 100}, kBlue));
    const Flat flat(
        {}, {.corners = Quad::cornersOf({0, 0, 100, 100}), .texture = texture.get(), .color{1, 0.5f, 1, 1}});
    // Yellow (1, 1, 0) times the tint (1, 0.5, 1). The second shot must not call the maker again.
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), {1, 0.5f, 0}));
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), {1, 0.5f, 0}));
    EXPECT_EQ(made, 1);

    surface.reset();
    surface = Surface::offscreen();
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), {1, 0.5f, 0}));
    EXPECT_EQ(texture->bitmap(), yellow);
    // The new surface and the request for the bitmap each had the picture made once more.
    EXPECT_EQ(made, 3);
}

TEST_F(Render, AHookGetsItsFrameDrawnWithEffectsAndWithoutOverlays) {
    struct Blur : ImageEffect {
        void apply(EffectPicture& picture) override {
            picture.shrink(1);
            picture.blur(2, EffectPicture::Kernel::Gauss);
        }
    };
    struct Capture : CameraHook {
        // Asks for pixels until it has some, so one frame is read and the surface is then free of
        // the demand.
        bool needsPixels() const override { return picture.empty(); }
        // Starts in the middle of the screen. The width of 50.9 is cut to 50.
        void onRendered() override { picture = readPixels({50, 50, 50.9f, 1}); }
        Bitmap picture;
    };
    addSquare({}, kRed);
    const Flat overlay({}, filled({0, 0, 100, 100}, kGreen));
    camera.object().add<Blur>();
    camera.object().add<ColorOverlay>().color = kBlue.withAlpha(0.5f);
    const Bitmap& picture = camera.object().add<Capture>().picture;
    step();
    ASSERT_EQ(picture.width(), 50);
    EXPECT_TRUE(looksLike(picture.at(0, 0), {0.5f, 0, 0.5f}));
    // Column 22 is screen pixel 72, just outside the red square, so its red can come only from the
    // blur.
    EXPECT_TRUE(looksLike(picture.at(22, 0), {0.15f, 0, 0.5f}, 20));
    EXPECT_FALSE(Surface::needsPixels());
}

TEST_F(Render, ACamerasOwnPictureIsClearAroundTheObjects) {
    camera.clearColor.reset();
    addSquare({0, 3, 0}, kRed.withAlpha(0.5f));
    const Bitmap picture = camera.renderPicture(40, 20);
    // At 2 pixels to a unit, height 3 is 6 rows above the middle row 10. The colour comes back at
    // full red with its alpha beside it, not darkened by it.
    EXPECT_TRUE(looksLike(picture.at(20, 4), kRed.withAlpha(0.5f)));
    EXPECT_EQ(picture.at(20, 16), Pixel{});
}

TEST_F(Render, LinesAndParticlesFaceTheCamera) {
    camera.transform().setPosition({10, 0, 0});
    camera.transform().lookAt({});
    auto& line = create().add<Line>();
    line.material() = {.shading = Shading::Unlit, .color = kGreen};
    line.points = {{0, 3, -4}, {0, 3, 4}};
    auto& emitter = create().add<ParticleEmitter>();
    emitter.settings = {.burst = 2, .rate = 10, .speed{0, 0}, .colors{kRed}};
    step(32);
    emitter.stop();
    // The burst of 2, and 10 a second for 32 of 60 frames, which makes 5 whole ones.
    EXPECT_EQ(emitter.particles().size(), 7U);
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), kRed));
    EXPECT_TRUE(looksLike(pixelAt({50, 80}), kGreen));
    // After stop no new particles come, and within this second the old ones run out.
    step(60);
    EXPECT_TRUE(looksLike(drawnAt(kMiddle), kBlack));
}

} // namespace
