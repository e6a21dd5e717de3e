/*
 * Opens and closes popups, dimmers, toasts, the fader and the waiting cover, often interrupting
 * one motion with another. Routines such as OpenEnum are started on the entity, and the handle
 * that start returns tells whether the opener is still waiting. Since motions take frames, step(3)
 * lands in the middle of one and step(kSettle) after its end. What blocks what is judged by the
 * controls in reach, the order of children and, for the blur, the pixels drawn.
 */
#include "common/ui/light_loading.h"
#include "tests/scenes/kit_fixture.h"

namespace {

using namespace Scenes;
using Engine::Reply;
using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class Popups : public Testing::KitTest {
protected:
    Widget<UiPopupCpn> ask(std::string name) {
        return question(stage.ui, std::move(name), {.title = "Title"});
    }
    static bool shown(Node node) { return node.object().activeSelf(); }
};

TEST_F(Popups, TakeOneAnswerOnceOpenAndBlockWhatIsBehind) {
    button(stage.ui, "Behind", send(entity, HOME_ON_MENU)).at(kBottom);
    const auto popup = ask("Ask");
    std::vector<int> answers;
    // No title is passed, so the one given by ask stays and is among the visible texts below.
    const auto opening =
        entity.start(popup->OpenEnum({}, "Sure?", {entity, [&](int a) { answers.push_back(a); }}));
    step(3);
    EXPECT_THAT(reachable(), IsEmpty());
    // The popup is still opening, so this press must not count as an answer: the list of answers
    // later holds just BTN_NO.
    pressBack();
    step(kSettle);
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("Behind", "Title", "Sure?", "No", "Yes"));

    Reply<int> second;
    // Opening a popup that is already open ends at once, changes no text and leaves its reply
    // empty.
    EXPECT_FALSE(entity.start(popup->OpenEnum("Other", "Other", second)).running());
    tapOn("Behind");
    EXPECT_TRUE(opening.running());
    tapOn("No");
    // The second answer comes too late and is dropped. The popup does not close by itself either:
    // it is still shown at the end.
    tapOn("Yes");
    EXPECT_THAT(answers, ElementsAre(UiPopupCpn::BTN_NO));
    EXPECT_EQ(popup->status, UiPopupCpn::BTN_NO);
    EXPECT_FALSE(second || opening.running());
    EXPECT_THAT(received(), IsEmpty());
    EXPECT_TRUE(shown(popup));
}

TEST_F(Popups, AnAnswerThatClosesHoldsTheOpenerUntilItIsHidden) {
    const auto popup = ask("Ask");
    Reply<> closed;
    // The answer itself asks for the closing, so the opener has to wait through that motion too.
    const auto opening = entity.start(popup->OpenEnum({}, {}, {entity, [&](int) { popup->Close(closed); }}));
    step(kSettle);
    tapOn("Yes");
    EXPECT_TRUE(opening.running());
    EXPECT_FALSE(closed);
    ASSERT_TRUE(stepUntil([&] { return !opening.running(); }, kSettle));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(shown(popup));
}

TEST_F(Popups, InterruptedMotionsEndInTheLastThingAskedFor) {
    const auto popup = ask("Ask");
    const auto opening = entity.start(popup->OpenEnum());
    step(3);
    // Closing during the opening wins: the popup ends hidden, and its opener is let go.
    popup->Close();
    step(kSettle);
    EXPECT_FALSE(shown(popup) || opening.running()) << "closed while opening";

    popup->Open();
    step(kSettle);
    Reply<> closed;
    // This closing is overtaken by the Open below, so its reply stays empty, even after the
    // ForceClose, which hides the popup without a frame passing.
    popup->Close(closed);
    step(3);
    popup->Open();
    step(kSettle);
    EXPECT_TRUE(popup->isWaiting()) << "opened while closing";
    popup->ForceClose();
    EXPECT_FALSE(closed || shown(popup));

    // The routine is stopped right after it starts, yet the popup finishes its opening and waits
    // for an answer.
    entity.start(popup->OpenEnum()).stop();
    step(kSettle);
    EXPECT_TRUE(popup->isWaiting()) << "its opener went away";
}

TEST_F(Popups, TheDimmerFollowsTheTopOneAndTheBackKeyCancelsAll) {
    // Built first, so it lies behind Lower until it is opened; being opened last has to bring it
    // to the front.
    const auto upper = ask("Upper");
    const auto lower = ask("Lower");
    const SceneObject& shade = lower->_grayCnp->object();
    lower->Open();
    upper->Open();
    step(kSettle);
    // Later children are drawn over earlier ones, so the shade belongs directly beneath the popup
    // on top.
    EXPECT_THAT(stage.ui.object().children(), ElementsAre(&lower.object(), &shade, &upper.object()));
    pressBack();
    EXPECT_EQ(lower->status, UiPopupCpn::BTN_CANCEL);
    EXPECT_EQ(upper->status, UiPopupCpn::BTN_CANCEL);

    upper->ForceClose();
    step();
    EXPECT_THAT(stage.ui.object().children(), ElementsAre(&upper.object(), &shade, &lower.object()));
    // Destroyed while open, without a Close: the shade has to notice that no popup is left.
    lower.object().destroyNow();
    step(2);
    EXPECT_FALSE(shade.activeSelf());
}

TEST_F(Popups, OnlyTheOneInFrontSendsItsCloseMessageForTheBackKey) {
    const auto upper = popup(stage.ui, "Upper", {.close = send(entity, CHARGE_CANDY_ON_CLOSE).orBackKey()});
    const auto lower = popup(stage.ui, "Lower", {.close = send(entity, DOME_SHOP_ON_CLOSE).orBackKey()});
    lower->Open();
    upper->Open();
    for (const MsgType expected : {CHARGE_CANDY_ON_CLOSE, DOME_SHOP_ON_CLOSE}) {
        step(kSettle);
        pressBack();
        EXPECT_THAT(received(), ElementsAre(testing::Field(&Kavo::Common::Game::GameMsg::id, expected)));
        // Takes the upper popup away so that the next press reaches the lower one.
        upper->Close();
    }
}

TEST_F(Popups, TheBlurDimmerSoftensAllButTheTopOne) {
    // A white strip 20 wide gives a sharp edge between x = 19 and x = 20 to measure the blur by.
    wash(stage.ui, Theme::kWhite).width(20).at(kTopLeft);
    const auto shade = blurDimmer(stage);
    const auto lower = ask("Lower");
    const auto upper = ask("Upper");
    // Draws a new picture and returns the jump in green across that edge: 255 when sharp, a small
    // number once blurred.
    const auto stepAtEdge = [&] {
        shot();
        return pixelAt({19, 850}).g - pixelAt({20, 850}).g;
    };
    EXPECT_EQ(stepAtEdge(), 255);

    lower->Open();
    upper->Open();
    step(kSettle);
    EXPECT_THAT(stepAtEdge(), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    // The newest popup alone is moved above the blur, while Lower stays below it. When Upper
    // closes, Lower takes its place.
    EXPECT_THAT(stage.top.object().children(), ElementsAre(&upper.object()));
    const auto window = Ui::Box::of(*upper.object().find("Panel")).screenRect();
    // A point 6 inside the left edge keeps the plain colour of the panel, so the popup itself is
    // not softened.
    EXPECT_TRUE(Testing::looksLike(pixelAt({window.x + 6, window.center().y}), Theme::kCream));

    upper->Close();
    step(kSettle);
    EXPECT_EQ(lower.object().parent(), &stage.top.object());
    lower->Close();
    step(kSettle);
    EXPECT_FALSE(shown(shade));
    EXPECT_EQ(stepAtEdge(), 255);
}

TEST_F(Popups, TheFocusDimmerLeavesOnlyTheNewestWithinReach) {
    const auto first = button(stage.ui, "First", {}).at(kTop);
    const auto second = button(stage.ui, "Second", {}).at(kBottom);
    const auto shade = focusDimmer(stage);
    const auto place = second.box().screenRect();
    shade->Register(first.object());
    EXPECT_THAT(reachable(), ElementsAre("First"));
    // Registering a second object sends the first one back, so the top layer holds a single child.
    // The move to another parent must not shift it on the screen.
    shade->Register(second.object());
    EXPECT_THAT(stage.top.object().children(), ElementsAre(&second.object()));
    EXPECT_EQ(second.box().screenRect(), place);
}

TEST_F(Popups, OverlappingToastsBothEndAndBlockNothing) {
    tapArea(stage.ui, "Behind", send(entity, ON_TOUCH));
    const auto note = toast(stage.ui);
    const auto first = entity.start(note->ShowEnum("One"));
    step(30);
    // Starts while the first toast is still up. The first one's end must not hide the second one's
    // text.
    const auto second = entity.start(note->ShowEnum("Two"));
    step(100);
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("Two"));
    // The tap lands in the middle of the toast and still reaches the area behind it.
    tapOn("Pill");
    EXPECT_EQ(received().size(), 1U);
    step(30);
    EXPECT_FALSE(first.running() || second.running() || shown(note));
}

TEST_F(Popups, AFadeTakesTenFrames) {
    const auto fade = fader(stage.ui);
    // A reference, so that later checks read the value of that moment.
    const float& alpha = fade.get<Ui::Group>().alpha;
    fade->FadeOut();
    step(9);
    EXPECT_LT(alpha, 1);
    step();
    // Already dark, so a second FadeOut must leave alpha at 1 and not begin again from clear.
    fade->FadeOut();
    EXPECT_EQ(alpha, 1);
    fade->FadeIn();
    step(9);
    EXPECT_TRUE(shown(fade));
    step();
    EXPECT_FALSE(shown(fade));
}

TEST_F(Popups, TheWaitingCoverBlocksEvenABlurredPopupAndDoesNotNest) {
    // Stands in for the loading display outside the stage and records whether it is open.
    struct Shell final : Kavo::Common::UI::LightLoading {
        void openLightLoading() override { isOpen = true; }
        void closeLightLoading() override { isOpen = false; }
        bool isOpen = false;
    } shell;
    Shell::install(shell);
    const auto cover = waitingCover(stage.ui);
    blurDimmer(stage);
    ask("Ask")->Open();
    step(kSettle);

    cover->beginWaiting();
    // Begun twice and ended once: the single endWaiting must lift the cover, as beginnings are not
    // counted.
    cover->beginWaiting();
    EXPECT_TRUE(shell.isOpen);
    EXPECT_THAT(reachable(), IsEmpty());
    cover->endWaiting();
    EXPECT_FALSE(shell.isOpen);
    EXPECT_THAT(reachable(), Contains("Yes"));
}

} // namespace
