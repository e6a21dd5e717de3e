/*
 * Plays a finger, a mouse wheel and a keyboard on the interface elements. A test taps, drags or
 * posts input at screen points, steps the engine so that the input takes effect, then looks at
 * what was clicked, shown or stored. The fixture gives each test its own canvas and a string to
 * which its buttons append their names, so an empty string means that no button was clicked. The
 * screen is 506 by 900, with y running upward.
 */
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/immediate.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_builders.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;
using testing::ElementsAre;
using enum Input::FingerEvent::Kind;

namespace {

class UiInput : public EngineTest {
protected:
    Button& addButton(const Component& parent, const Rect& area, const std::string& name) {
        auto& button = addAt<Button>(parent, area, name);
        // The name is captured by value because the listener runs after this call has returned. It
        // is appended rather than assigned, so two clicks from one tap would both show.
        button.onClick.connect(button, [this, name] { clicks += name; });
        button.object().createChild("Label").add<Text>().setText(name);
        return button;
    }

    /// The names of the buttons that a tap there clicks.
    std::string tapped(Vec2 point) {
        tap(point);
        // Taking the names out keeps them from the next tap's result. Clicks of an earlier drag
        // would still be among them, so tests that drag empty the string themselves.
        return std::exchange(clicks, "");
    }

    /// A view of 300 by 300 at the screen's corner, over content 1000 long.
    ScrollView& addScrollView() {
        auto& view = addAt<ScrollView>(canvas, {0, 0, 300, 300}, "scroll");
        view.object().add<Mask>();
        // The content hangs from its top edge, so at rest its y of 1000 lies at screen y 300, and
        // a child at y 900 appears at 200. Scrolling toward the bottom raises the content, and
        // anchoredPosition().y grows from 0 to 1000 - 300 = 700.
        view.content = Box::of(view.object().createChild("Content")).setPivot(kTop).dock(kTop, 1000);
        return view;
    }

    static std::vector<std::string> operable() {
        std::vector<std::string> names;
        for (const ControlInfo& control : operableControls())
            names.push_back(control.object->name());
        return names;
    }

    Canvas& canvas = addCanvas();
    std::string clicks;
};

TEST_F(UiInput, AButtonClicksOnlyWhenTheFingerLandsAndLiftsOnIt) {
    Button& button = addButton(canvas, {100, 100, 100, 50}, "a");
    finger(Down, {150, 120});
    step();
    EXPECT_TRUE(button.isPressed());
    Input::cancelTouches();
    step();
    EXPECT_FALSE(button.isPressed());
    // The button spans x 100 to 200. The first drag lifts outside it and the second lands outside
    // it, so neither clicks, while the one from 110 to 190 stays inside.
    drag({150, 120}, {300, 120});
    drag({300, 120}, {150, 120});
    EXPECT_EQ(clicks, "");
    drag({110, 120}, {190, 120});
    EXPECT_EQ(std::exchange(clicks, ""), "a");

    button.setInteractable(false);
    EXPECT_EQ(tapped({150, 120}), "");
    button.setInteractable(true);
    // The button itself is interactable again, so here it is the group on its canvas that refuses
    // the tap.
    canvas.object().add<Group>().interactable = false;
    EXPECT_EQ(tapped({150, 120}), "");
    EXPECT_THAT(operable(), ElementsAre());
}

TEST_F(UiInput, TheTopmostElementTakesTheFinger) {
    Button& lower = addButton(canvas, {0, 0, 200, 200}, "lower");
    addButton(canvas, {0, 0, 150, 200}, "upper");
    EXPECT_EQ(tapped({100, 100}), "upper");
    // The upper button hides x 0 to 150 of the lower one, so the reported point has to lie in the
    // strip from 150 to 200 for this tap to reach it.
    EXPECT_EQ(tapped(operableControls().at(0).point), "lower");

    auto& cover = addAt<Image>(addCanvas(), {0, 0, 506, 900});
    cover.color.a = 0;
    EXPECT_EQ(tapped({100, 100}), "");
    EXPECT_THAT(operable(), ElementsAre());

    // A canvas of its own with a higher order lifts the button above the cover, although its
    // parent canvas stays below.
    lower.object().add<Canvas>().order = 1;
    EXPECT_EQ(tapped({100, 100}), "lower");
    lower.transform().setLocalScale({0, 0, 1});
    cover.object().add<Group>().blocksPointer = false;
    EXPECT_EQ(tapped({100, 100}), "upper");
    EXPECT_EQ(operableControls().at(0).label, "upper");
}

TEST_F(UiInput, FingersPassThroughTheClearPartOfAShapedPicture) {
    addButton(canvas, {0, 0, 100, 100}, "a");
    Bitmap half(2, 1);
    // Just the left pixel is opaque. Stretched over 100 units, the picture stops the tap at x 20,
    // while the tap at 80 meets an alpha below 0.5 and goes on to the button.
    half.at(0, 0).a = 255;
    auto& shape = addAt<Image>(canvas, {0, 0, 100, 100});
    shape.sprite = Sprite::create(Texture::create(half));
    shape.hitAlpha = 0.5F;
    EXPECT_EQ(tapped({20, 50}), "");
    EXPECT_EQ(tapped({80, 50}), "a");
}

TEST_F(UiInput, AClickMayDestroyItsCanvasOrThrow) {
    // Runs in the same click as the listener from addButton(), which has recorded the name. It
    // destroys the button in the middle of its own click and then throws, and the engine must
    // outlive both.
    addButton(canvas, {0, 0, 100, 100}, "a").onClick.connect(canvas, [&] {
        canvas.object().destroyNow();
        throw std::runtime_error("in a listener");
    });
    expectedFaults = 1;
    EXPECT_EQ(tapped({50, 50}), "a");
    EXPECT_EQ(tapped({50, 50}), "");
}

TEST_F(UiInput, AColliderIsClickedWhereNoInterfaceCoversIt) {
    struct Toy : Component, ClickListener {
        void onPointerClick(const PointerEvent& /*event*/) override { ++clicks; }
        int clicks = 0;
    };
    auto& camera = create().add<Camera>();
    camera.transform().setPosition({0, 0, 10});
    const Toy& toy = create("toy").add<Collider>().object().add<Toy>();
    addAt<Image>(canvas, {0, 0, 506, 900});
    tap({253, 450});
    EXPECT_EQ(toy.clicks, 0);
    EXPECT_THAT(operable(), ElementsAre());

    canvas.camera = camera;
    // As a backdrop the canvas no longer hides the toy, though its image still fills the screen.
    // The tap at {50, 50} misses the collider, so the count stays at 1.
    canvas.isBackdrop = true;
    ASSERT_THAT(operable(), ElementsAre("toy"));
    tap(operableControls()[0].point);
    tap({50, 50});
    EXPECT_EQ(toy.clicks, 1);
}

TEST_F(UiInput, ASliderFollowsTheFingerAndItsKnobFollowsTheValue) {
    auto& slider = addAt<Slider>(canvas, {100, 100, 200, 40});
    slider.knob = addAt<Box>(slider, {0, 0, 40, 40});
    slider.maxValue = 100;
    std::vector<long> values;
    slider.onValueChanged.connect(slider, [&](float value) { values.push_back(std::lround(value)); });
    // The track runs from x 100 to 300, so landing at 150 gives (150 - 100) / 200 * 100 = 25, and
    // moving to 154 gives 27. A finger beyond 300 leaves the value at 100.
    drag({150, 120}, {154, 120}, 1);
    EXPECT_NEAR(slider.knob->screenRect().center().x, 154, 0.01);
    drag({250, 120}, {450, 400}, 2);
    slider.setInteractable(false);
    tap({150, 120});
    EXPECT_THAT(values, ElementsAre(25, 27, 75, 100));
}

TEST_F(UiInput, AFieldIsEditedByCharactersWithinItsLimit) {
    using enum TextInput::Kind;
    auto& field = addAt<InputField>(canvas, {100, 100, 200, 40});
    field.label = addAt<Text>(field, {0, 0, 200, 40});
    field.characterLimit = 4;
    field.setText("ぽむ");
    std::vector<std::string> ended;
    field.onEndEdit.connect(field, [&](const std::string& text) { ended.push_back(text); });
    const auto type = [&](std::initializer_list<TextInput> inputs) {
        for (const TextInput& input : inputs)
            Input::post(input);
        step();
    };

    type({{Insert, "unfocused"}});
    tap({150, 120});
    EXPECT_FALSE(Input::textInputArea().empty());
    // Left puts the caret between the two characters. The first Backspace removes ぽ and the second
    // finds nothing before the caret. The composed ねこ is shown at the caret but is not yet part of
    // text().
    type({{Left}, {Backspace}, {Backspace}, {Compose, "ねこ"}});
    EXPECT_THAT(visibleTexts(), ElementsAre("ねこむ"));
    EXPECT_EQ(field.text(), "む");
    // Beside む there is room for 4 - 1 = 3 characters. The line break is dropped without using up
    // any, so 猫, a and b go in and c does not. Submit ends the edit, so the insertion after it is
    // ignored even within the same step.
    type({{Insert, "猫\nabc"}, {Submit}, {Insert, "late"}});
    EXPECT_TRUE(Input::textInputArea().empty());

    tap({150, 120});
    type({{SelectAll}, {Insert, "x\xFF"}});
    tap({400, 400});
    tap({150, 120});
    // Delete removes the x at the start and finds nothing at the end. Switching the object off
    // ends the edit too, which gives the listener its third text.
    type({{Home}, {Delete}, {End}, {Delete}});
    field.object().setActive(false);
    EXPECT_THAT(ended, ElementsAre("猫abむ", "x\uFFFD", "\uFFFD"));
}

/// `count` combining acute accents.
std::string marks(size_t count) {
    std::string marks;
    for (size_t i = 0; i < count; ++i)
        marks += "\u0301";
    return marks;
}

// A letter carries no more marks in a field than in a label: those typed join the ones on either side of the
// caret.
TEST_F(UiInput, AFieldKeepsNoMoreMarksInARowThanALabelShows) {
    using enum TextInput::Kind;
    auto& field = addAt<InputField>(canvas, {100, 100, 200, 40});
    field.label = addAt<Text>(field, {0, 0, 200, 40});
    field.setText("a" + marks(kMostWithoutWidth + 5) + "b" + marks(20));
    EXPECT_EQ(field.text(), "a" + marks(kMostWithoutWidth) + "b" + marks(20));
    tap({150, 120});
    // The tap leaves the caret at the end and Left passes one mark at a time, so 20 of them put it
    // right after b.
    for (int i = 0; i < 20; ++i)
        Input::post(TextInput{Left});
    // Those typed after b end at c, so b keeps them all; only those after c join the 20 after the caret.
    Input::post(TextInput{Insert, marks(20) + "c" + marks(15)});
    step();
    // The run after c would be 15 + 20 = 35 marks. Five of the typed ones are dropped, which
    // leaves the 30 that are allowed.
    EXPECT_EQ(field.text(), "a" + marks(kMostWithoutWidth) + "b" + marks(20) + "c" + marks(10) + marks(20));

    // Where the limit cuts off the last letter typed, the marks before it join those after the caret, and
    // still no run is longer than the most.
    field.setText("x" + marks(20));
    // The x and its marks take 21 of the 37, which leaves 16 for the 17 characters typed, so c is
    // lost and b would carry 15 + 20 = 35 marks.
    field.characterLimit = 37;
    Input::post(TextInput{Home});
    Input::post(TextInput{Right});
    Input::post(TextInput{Insert, "b" + marks(15) + "c"});
    step();
    size_t longest = 0;
    for (size_t run = 0; const char32_t character : decodeUtf8(field.text()))
        longest = std::max(longest, run = hasNoWidth(character) ? run + 1 : 0);
    EXPECT_LE(longest, kMostWithoutWidth) << field.text().size();
}

// A name is as long as the server lets it be, and its letters may carry any number of marks. The field shows
// the end that the caret is at, as it would of a shorter name, and each frame of the edit reads as many
// characters as with that one: a count that is the same on any machine, however busy.
TEST_F(UiInput, AVeryLongTextIsEditedAsAShortOneIs) {
    using enum TextInput::Kind;
    auto& field = addAt<InputField>(canvas, {100, 100, 200, 40});
    field.label = addAt<Text>(field, {0, 0, 200, 40});
    struct Edit {
        std::vector<std::string> seen;
        std::vector<size_t> read;
        std::string text;
    };
    // Runs the same four steps on each text: a tap, for which the empty list stands, then
    // Backspace at the end, Home, and an insertion at the start. The counts include the layout of
    // each step but not the work of setText(), which is done before the first count.
    const auto edit = [&](const std::string& text) {
        field.setText(text);
        Edit result;
        for (const std::vector<TextInput>& inputs :
             std::initializer_list<std::vector<TextInput>>{{}, {{Backspace}}, {{Home}}, {{Insert, "ぽ"}}}) {
            const size_t before = charactersRead;
            if (inputs.empty())
                tap({150, 120});
            for (const TextInput& input : inputs)
                Input::post(input);
            step();
            result.seen.push_back(visibleTexts().at(0)); // Which lays the field out.
            result.read.push_back(charactersRead - before);
        }
        tap({400, 400});
        result.text = field.text();
        return result;
    };
    const auto o = [](size_t count) { return std::string(count, 'o'); };
    const struct {
        std::string shorter, longer, edited;
        std::vector<std::string> seen; ///< At each step: the end while the caret is there, then the start.
    } cases[] = {
        {"Bun" + o(200) + "Lopple",
         "Bun" + o(1'000'000) + "Lopple",
         "ぽBun" + o(1'000'000) + "Loppl",
         {o(12) + "Lopple", o(13) + "Loppl", "Bun" + o(15), "ぽBun" + o(13)}},
        {"a" + marks(kMostWithoutWidth),
         "a" + marks(999'999),
         "ぽa" + marks(kMostWithoutWidth - 1),
         {"a" + marks(kMostWithoutWidth), "a" + marks(kMostWithoutWidth - 1),
          "a" + marks(kMostWithoutWidth - 1), "ぽa" + marks(kMostWithoutWidth - 1)}},
    };
    for (const auto& [shorter, longer, edited, seen] : cases) {
        const Edit shortEdit = edit(shorter);
        const Edit longEdit = edit(longer);
        EXPECT_EQ(shortEdit.seen, seen);
        EXPECT_EQ(longEdit.seen, shortEdit.seen);
        // Twice the shorter text's count leaves some slack, yet a single pass over a million
        // characters would go far beyond it.
        for (size_t i = 0; i < shortEdit.read.size(); ++i)
            EXPECT_LE(longEdit.read[i], 2 * shortEdit.read[i]) << "step " << i;
        EXPECT_TRUE(longEdit.text == edited) << longEdit.text.size(); // Too long to print.
    }
}

TEST_F(UiInput, ADragTakesOverFromAButtonAndFlingsOn) {
    ScrollView& view = addScrollView();
    const Button& top = addButton(*view.content, {0, 900, 300, 100}, "top");
    addButton(*view.content, {0, 0, 300, 100}, "bottom");
    EXPECT_THAT(visibleTexts(), ElementsAre("top"));
    drag({100, 250}, {104, 254});
    EXPECT_EQ(std::exchange(clicks, ""), "top") << "a tap may wander a little";

    drag({100, 210}, {100, 290}, 4);
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(top.isPressed());
    EXPECT_GT(view.velocity.y, 300);
    step(10);
    // Landing on the moving view stops it. The content has risen by more than the 80 units of the
    // drag, so it flew on after the lift. From 120 on, the top button begins at y 320, above the
    // view's edge at 300.
    tap({100, 100});
    const Vec2 caughtAt = view.content->anchoredPosition();
    EXPECT_GT(caughtAt.y, 120);
    step(10);
    EXPECT_EQ(view.content->anchoredPosition(), caughtAt);
    EXPECT_EQ(tapped(top.box().screenRect().center()), "") << "it is masked away";

    view.setNormalizedPosition({0, 0});
    EXPECT_THAT(operable(), ElementsAre("scroll", "bottom"));
    Input::post(Input::WheelEvent{100, Screen::toDevice({100, 100})});
    step(2);
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 1);
    EXPECT_TRUE(Input::touches().empty()) << "a wheel that scrolls makes no pinch";
}

TEST_F(UiInput, EachMovementTreatsTheEndsItsOwnWay) {
    using enum ScrollView::Movement;
    ScrollView& view = addScrollView();
    view.inertia = false;
    // The pull counts from y 270, where the view takes the finger over, so it is 90 - 270 = -180
    // and not -200. Clamped gives way to none of it, and Elastic to about 74 until the finger
    // lifts. Unrestricted comes last because the cases share one view and it does not return to 0.
    for (const auto& [movement, pulled, rested] :
         {std::tuple{Clamped, 0, 0}, {Elastic, -74, 0}, {Unrestricted, -180, -180}}) {
        view.movement = movement;
        finger(Down, {100, 290});
        for (const float y : {270.F, 90.F}) {
            step();
            finger(Move, {130, y});
        }
        step();
        EXPECT_NEAR(view.content->anchoredPosition().y, pulled, 1);
        finger(Up, {130, 90});
        step(60);
        EXPECT_EQ(view.content->anchoredPosition(), Vec2(0, rested));
    }
}

TEST_F(UiInput, AnImmediateButtonIsTrueForOneFrameAndGoesWhenNotAskedFor) {
    struct Tool : Component {
        void onUpdate() override {
            Immediate::label({0, 0, 200, 30}, "clicks " + std::to_string(clicks));
            // Immediate areas are measured from the top of the screen, so y 800 to 900 is the
            // lowest 100 units, where the tap at {250, 50} lands. Being true for a single frame,
            // the button adds one per click.
            clicks += Immediate::button({0, 800, 506, 100}, "Record") ? 1 : 0;
        }
        int clicks = 0;
    };
    addButton(canvas, {0, 0, 506, 900}, "under");
    Tool& tool = create().add<Tool>();
    step();
    EXPECT_EQ(tapped({250, 50}), "");
    // The point lies inside the label's area, the topmost 30 units, and still reaches the button
    // below, since a label takes no finger.
    EXPECT_EQ(tapped({50, 890}), "under");
    EXPECT_THAT(visibleTexts(), ElementsAre("under", "clicks 1", "Record"));
    tool.setEnabled(false);
    step();
    EXPECT_THAT(visibleTexts(), ElementsAre("under"));
}

} // namespace
