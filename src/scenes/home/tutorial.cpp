/*
 * Builds the tutorial on a canvas of its own: a sheet for each page of the story, the arrow with
 * its hint, and the controls over the movie. The sheets start hidden and are held by TutorialCtrl
 * under their page numbers, and a tap on one sends the controller a message. Each frame, the shade
 * and the hint are worked out anew from the controller's current page and the arrow's state, so
 * they need no notice when the page changes.
 */
#include "device/services.h"
#include "home/food/food_ctrl.h"
#include "home/tutorial/tutorial_ctrl.h"
#include "scenes/home/home_screens.h"
#include "shell/main.h"

namespace Scenes {

namespace {

constexpr int kBerri = 100030001, kTuftle = 100040001, kBloop = 100070001, kBuzzle = 100080001,
              kPetal = 100090001, kMaple = 100100001, kFrill = 100110001, kDozy = 100120001;
constexpr int kMeadow = 200010001, kSwing = 300010001, kTeacup = 300030001, kTrampoline = 300040001;

// One page of the story. Its place in the list is its number, which is compared with the
// controller's states, so adding or removing a page shifts those after it. An entry left empty has
// a null heading and still takes up a number, as do those at 7 and 10.
struct Page {
    const char* heading;
    const char* words;
    /// Of content/ui/icons, or else the ids of things of the world.
    std::vector<const char*> icons;
    // Ids of creatures, goods and the ground, drawn after the icons.
    std::vector<int> likenesses;
};

/// The pages without words are those where the arrow leads.
std::vector<Page> story() {
    // clang-format off
    return {
        {"Hello, keeper!", "I'm Pomi. I'm so glad you came!", {}, {kLopple, kBerri, kMaple}},
        {"Your very own dome", "This little world is yours now. It's cosy, but awfully quiet.", {}, {kMeadow}},
        {"We are the Pomu", "We roam from dome to dome, looking for a nice place to play.",
         {}, {kTuftle, kBloop, kBuzzle}},
        {"We love toys", "Put out some goods, and we'll come. Each of us has favourites.",
         {}, {kSwing, kTrampoline, kTeacup}},
        {"We're a bit shy", "We only slip in while you're not looking.", {"eye", "paw"}},
        {"And always hungry", "No food, no visitors. That's the rule!", {"food", "heart"}},
        {"Oh dear!", "Your bowl is empty. Let's fill it first.", {"food", "warning"}},
        {},
        {"Delicious!", "A full bowl lasts for hours, and refills are always free.", {"food", "clock"}},
        {"A gift for you", "Here is a trampoline. Let's put it in the dome!", {}, {kTrampoline}},
        {},
        {"Boing! Perfect.", "Food and a toy: who could resist?", {"food", "heart", "goods"}},
        {"No peeking!", "Look away for a moment, and someone might drop by.", {"eye"}},
        {"Surprise, it's me!", "I'm your first visitor! We always leave some candy to say thank you."},
        {"More toys, more friends", "Win new goods in the lottery. The book keeps everyone you meet.",
         {"lottery", "book", "camera"}},
        {"Have fun!", "Keep the bowl full, then minimise or close the game for a while. See who comes!",
         {}, {kPetal, kDozy, kFrill}},
    };
    // clang-format on
}

void illustration(Node parent, const Page& content) {
    const auto pictures = row(parent, {.gap = 6}).height(120);
    for (const char* name : content.icons)
        popIn(icon(pictures, name, 96), 0.15F);
    for (const int id : content.likenesses)
        popIn(likeness(pictures, id, 120), 0.15F);
}

Node page(Node parent, TutorialCtrl& tutorial, const Page& content, int index) {
    // Every page gets a sheet, even an empty one, so that the controller's list keeps its
    // numbering.
    const auto sheet = group(parent, "Page" + std::to_string(index)).hidden();
    if (!content.heading)
        return sheet;
    // The page that waits for the player to leave has no tap area and so can't be tapped away. Its
    // one button sends the game to the background instead.
    const bool waits = index == TutorialCtrl::TUTORIAL_END_STATE;
    if (waits)
        wash(sheet, Theme::kClear);
    else
        tapArea(sheet, "Next", send(tutorial, TUTORIAL_TAP).sounding("page"));

    // The first visitor speaks from the dome itself, which stays in view.
    const bool isFromDome = index == TutorialCtrl::TUTORIAL_RESTART_STATE;
    const auto scene = stack(sheet, {.gap = 6}).at(kBottom, {0, isFromDome ? 140 : 120});
    const auto speech = popIn(balloon(scene, Theme::kQuestionWidth, isFromDome ? kTop : kBottom));
    label(speech, content.heading, {.look = Theme::kHeading});
    // The page spoken from the dome has neither pictures nor guide, so icons given to it in the
    // story would not appear.
    if (!isFromDome) {
        illustration(speech, content);
        bob(likeness(group(scene, "Guide").size(200), kPomi, 200), {0, 5}, 1.6F);
    }
    paragraph(speech, content.words);
    if (waits)
        pulse(choices(speech, {{"Look away", call(&Device::sendToBackgroundAndBack)}}), 0.03F);
    else
        pulse(label(speech, "Tap to go on", {.look = Theme::kSmall}), 0.04F);
    return sheet;
}

// Picks the line for the current page and stop. An empty string means no hint, and the strip is
// hidden then.
const char* hintFor(const TutorialCtrl& tutorial) {
    // Whether the arrow is shown tells two moments of one stop apart: at Goods with the arrow
    // hidden, the player is already choosing, and the hint becomes "Pick the trampoline."
    const bool isPointing = tutorial.cursor->activeSelf();
    if (tutorial.page() == TutorialCtrl::TUTORIAL_FOOD_STATE)
        return "Tap the bowl!";
    if (tutorial.page() != TutorialCtrl::TUTORIAL_GOODS_STATE)
        return "";
    // The controller counts the stops by index, in the order of the enum: 0 is Menu and 3 is
    // Confirm.
    switch (static_cast<TutorialStop>(tutorial.anchorIndex())) {
    case TutorialStop::Menu: return "Open the menu.";
    case TutorialStop::Goods: return isPointing ? "Your toys are under Goods." : "Pick the trampoline.";
    case TutorialStop::Place: return isPointing ? "Let's place it!" : "Tap a ring. Any spot will do!";
    case TutorialStop::Confirm: return isPointing ? "That's a lovely spot!" : "";
    }
    // Reached when the index is none of the four stops, such as 4.
    return "";
}

/// The arrow, and a line from Pomi on where it leads. Both make way for the food panel and the ship.
void guidance(Node parent, const HomeStage& stage) {
    TutorialCtrl& tutorial = stage.tutorial;
    const auto layer = group(parent, "Guidance");
    const auto arrow = group(layer, "Arrow").size(84).hidden();
    bob(icon(arrow, "arrow_down", 84), {0, 9}, 0.8F);
    tutorial.cursor = arrow;

    // Centres the strip, 70 high, in the space of the banner: with a banner of 100 units it starts
    // 15 below the top.
    const auto strip =
        popIn(card(layer).size(Theme::kPanelWidth, 70).at(kTop, {0, (bannerHeight() - 70) / 2}))
            .named("Hint")
            .hidden();
    likeness(strip, kPomi, 64);
    const Handle<Ui::Text> words = label(strip, "", {.look = Theme::kHeading, .align = kLeft});
    // Runs on the parent, not on the layer that it switches off, so that hiding the layer doesn't
    // stop the check that shows it again. The widgets are captured by value because the function
    // outlives this call; the two controllers live on `logic`.
    animate(parent, [&tutorial, &food = stage.food, layer, strip, words](SceneObject&, float) {
        layer.object().setActive(food.isIdle());
        words->setText(hintFor(tutorial));
        // Comes after the text is set, so that the strip follows this frame's hint and not the
        // last one's.
        strip.object().setActive(!words->text().empty());
    });
}

void overMovie(const HomeStage& stage) {
    // Made on the root with an order one above the movie's, so that these controls are drawn over
    // it.
    const auto screen = canvas(stage.root, "OverMovie", {}, Kavo::Pomu::App::Main::kMovieOrder + 1);
    const auto loading =
        row(screen, {.gap = 4}).size(190, 58).at(kBottomRight, Vec2(Theme::kMargin)).hidden();
    word(loading, "Loading ", {.look = Theme::kOverlay});
    // The number is a word by itself, so progress changes this text and leaves "Loading" and "%"
    // alone.
    stage.tutorial._tutorialLoadingText = word(loading, "1", {.look = Theme::kOverlay});
    word(loading, "%", {.look = Theme::kOverlay});
    stage.tutorial._tutorialLoading = loading;

    const auto skip = button(screen, "Skip", send(stage.home, HOME_ON_MOVIE_END),
                             {Tone::Cream, Bulk::Medium, "skip_right"});
    // It takes the same corner as the loading line. Both start hidden and are shown through the
    // handles below.
    popIn(skip.at(kBottomRight, Vec2(Theme::kMargin))).hidden();
    stage.tutorial._tutorialSkipButton = skip;
    // Home holds the button as well, since the press is sent to Home and not to the tutorial.
    stage.home._tutorialSkipButton = skip;
}

} // namespace

void buildTutorial(const HomeStage& stage) {
    TutorialCtrl& tutorial = stage.tutorial;
    // Over the popups, whose controls the arrow points at.
    const auto screen = canvas(stage.ui, "Tutorial", {}, 1);
    const auto master = group(screen, "Master").hidden();
    tutorial.canvas = screen;
    tutorial.worldCamera = stage.world.camera;
    // A dimmer of its own, because the stage's one lies on the canvas below and belongs to the
    // popups.
    const auto shade = dimmer(screen);
    tutorial._uiGrayScaleCpn = shade;
    animate(shade, [&tutorial, &veil = shade.add<Ui::Group>()](SceneObject&, float) {
        // The first visitor's page leaves the dome in view, so the shade turns clear there. This
        // is a separate alpha, which leaves the dimmer's own colour alone.
        veil.alpha = tutorial.page() == TutorialCtrl::TUTORIAL_RESTART_STATE ? 0 : 1;
    });
    tutorial._master = master;
    // The list from story() lives until the loop ends, and page() reads its entry at once, keeping
    // no reference to it. The index goes up with each page, so sheet n is at place n.
    for (int index = 0; const Page& content : story())
        tutorial._tutorialObject.emplace_back(page(master, tutorial, content, index++).object());
    guidance(master, stage);
    overMovie(stage);
}

} // namespace Scenes
