/*
 * Checks where boxes end up on the screen under anchors, changes of parent, line and grid layouts
 * and aspect fitters. Each test builds a small tree of boxes and compares screen rectangles, in
 * device pixels with y running upward, through isAt(). The rectangles are asked for right after a
 * change, without a step in between, so a layout has to be up to date whenever it is read.
 */
#include "engine/ui/layout.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_builders.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

testing::AssertionResult isAt(const Box& box, const Rect& wanted) {
    const Rect got = box.screenRect();
    // The distances between the two lower left and the two upper right corners are added up, so
    // position and size are checked together with a tolerance of a tenth of a pixel.
    return testing::AssertionResult(
               glm::distance(got.min(), wanted.min()) + glm::distance(got.max(), wanted.max()) < 0.1F)
           << "it is at " << got.x << ", " << got.y << ", " << got.width << " x " << got.height;
}

Box& addBox(const Component& parent) {
    return Box::of(parent.object().createChild("Box"));
}

using UiLayout = EngineTest;

TEST_F(UiLayout, AnchoredBoxesFollowTheScreen) {
    Canvas& canvas = addCanvas();
    const Box& corner = addBox(canvas).place(kTopRight, {100, 50}, {-6, -10});
    const Box& band = addBox(canvas).dock(kBottom, 80, {.left = 10, .right = 20, .bottom = 5});
    const Box& inner = addBox(band).fill(Insets::all(4));
    EXPECT_TRUE(isAt(corner, {400, 840, 100, 50}));
    EXPECT_TRUE(isAt(inner, {14, 9, 468, 72}));

    // Twice the width doubles the scale, and the height becomes 2340 / 2 = 1170 units. The corner
    // box keeps its 10 units from the top: its lower edge is at (1170 - 10 - 50) * 2 = 2220.
    Screen::setDeviceSize({1012, 2340});
    EXPECT_TRUE(isAt(corner, {800, 2220, 200, 100}));
    EXPECT_TRUE(isAt(inner, {28, 18, 936, 144}));

    // Here the height holds the scale at 1, so the extra width goes to the band: 600 - 10 - 20 =
    // 570.
    Screen::setDeviceSize({600, 900});
    EXPECT_TRUE(isAt(band, {10, 5, 570, 80}));
}

TEST_F(UiLayout, TheTransformAndTheAnchoredPositionAreOneThing) {
    Canvas& canvas = addCanvas();
    Box& panel = addAt<Box>(canvas, {100, 100, 200, 200});
    Box& box = addBox(panel).place(kTopLeft, {20, 20});
    EXPECT_EQ(box.transform().localPosition(), Vec3(-90, 90, 0));

    // The middle of the screen is the canvas's local origin, so this centres the box in its panel.
    // From the anchor at the panel's top left corner, {-100, 100}, that is {100, -100}.
    box.transform().setLocalPosition({canvas.box().screenToLocal({253, 450}), 0});
    EXPECT_EQ(box.anchoredPosition(), Vec2(100, -100));

    // At the same local position under a parent of another size, too.
    box.object().setParent(&addAt<Box>(canvas, {150, 150, 100, 100}).object());
    EXPECT_TRUE(isAt(box, {190, 190, 20, 20}));
    box.object().setParent(&addCanvas().object());
    EXPECT_TRUE(isAt(box, {190, 190, 20, 20}));

    box.transform().setLocalScale({2, 1, 1});
    // The box is now 40 by 20 and turns about its centre at {200, 200}, so it covers 20 by 40 on
    // the screen.
    box.transform().setLocalRotation(rotationAbout({0, 0, 1}, 90));
    EXPECT_TRUE(isAt(box, {190, 180, 20, 40}));
}

TEST_F(UiLayout, ALineSharesItsSpareRoomAndSkipsHiddenChildren) {
    auto& column = addAt<Layout>(addCanvas(), {0, 0, 200, 300});
    column.padding = Insets::all(10);
    column.spacing = {0, 20};
    const Box& title = addBox(column).place(kCenter, {100, 40});
    Box& body = addBox(column);
    const Box& footer = addBox(column).dock(kTop, 60);
    // Inside the padding there are 280 units. The title, the footer and two gaps take 40 + 60 + 40
    // = 140, and the body, which has no size of its own, gets the other 140.
    EXPECT_TRUE(isAt(title, {50, 250, 100, 40}));
    EXPECT_TRUE(isAt(body, {10, 90, 180, 140}));
    EXPECT_TRUE(isAt(footer, {10, 10, 180, 60}));

    body.object().setActive(false);
    // With no body to take the spare room, the rest is centred: 40 + 20 + 60 = 120 of 280 leaves
    // 80 below the footer, above the padding of 10. Fitted to its children, the column shrinks to
    // 120 + 20 = 140.
    EXPECT_TRUE(isAt(footer, {10, 90, 180, 60}));
    column.fitsChildren = true;
    EXPECT_TRUE(isAt(column.box(), {0, 80, 200, 140}));

    footer.transform().setLocalPosition(footer.transform().localPosition() - Vec3(0, 4, 0));
    EXPECT_TRUE(isAt(footer, {10, 86, 180, 60})) << "an animation may move what is laid out";
}

TEST_F(UiLayout, AGridFillsRowsFromTheTopLeft) {
    auto& grid = addAt<Layout>(addCanvas(), {0, 0, 320, 210});
    grid.kind = Layout::Kind::Grid;
    grid.spacing = {10, 10};
    std::vector<Box*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&addBox(grid));
    // Three cells and two gaps fill the width of 320, so the fourth cell starts the lower row.
    EXPECT_TRUE(isAt(*cells[2], {220, 110, 100, 100}));
    EXPECT_TRUE(isAt(*cells[3], {0, 0, 100, 100}));
}

TEST_F(UiLayout, AnAspectFitterKeepsItsRatio) {
    using enum AspectFitter::Mode;
    const Box& frame = addAt<Box>(addCanvas(), {100, 100, 200, 200});
    for (const auto& [mode, wanted] : {std::pair{FitInParent, Rect{100, 150, 200, 100}},
                                       {CoverParent, {0, 100, 400, 200}},
                                       {HeightFromWidth, {100, 150, 200, 100}},
                                       {WidthFromHeight, {0, 100, 400, 200}}}) {
        // A box that is not placed fills its parent, so the last two modes start from a width and
        // a height of 200. The side that changes does so about the centre.
        auto& fitter = addBox(frame).object().add<AspectFitter>();
        fitter.mode = mode;
        fitter.ratio = 2;
        EXPECT_TRUE(isAt(fitter.box(), wanted));
    }
}

} // namespace
