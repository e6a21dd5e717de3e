/*
 * Drives the kit's single controls with taps, drags, typed text and the back key, and checks what
 * they show and which messages reach the entity. The fixture's received takes the waiting messages
 * off the queue, so a second call sees just what came after the first. Controls are found by the
 * name they were built with.
 */
#include "common/components/main_audio.h"
#include "engine/physics/collider.h"
#include "tests/scenes/kit_fixture.h"

namespace {

using namespace Scenes;
using namespace Kavo::Common::UI;
using Engine::TextInput;
using testing::ElementsAre, testing::IsEmpty;
using Controls = Testing::KitTest;

TEST_F(Controls, AButtonSoundsAndSendsItselfOnItsQueue) {
    button(stage.ui, "Local", send(entity, MENU_ON_BOOK, 7)).at(kTop);
    button(stage.ui, "Global", sendGlobal(entity, HOME_ON_CHARGE_CANDY));
    tapOn("Local");
    EXPECT_TRUE(Kavo::Common::Components::MainAudio::GetInstance().isPlaying(1));
    tapOn("Global");

    // Both buttons have been tapped by now, so a single message here also shows that the global
    // one stayed out of the entity's own queue.
    const auto local = received();
    ASSERT_EQ(local.size(), 1U);
    EXPECT_EQ(local[0].id, MENU_ON_BOOK);
    // The number given to send travels on the button, which the message carries as its Notifer.
    EXPECT_EQ(local[0].Notifer.as<BtnTrigCpn>()->no, 7);
    EXPECT_EQ(received(true).at(0).id, HOME_ON_CHARGE_CANDY);
}

TEST_F(Controls, TheBackKeyPressesOnlyWhatAskedForItAndIsNotLocked) {
    // Four buttons, one key press: this one did not ask for the key, and the last two asked but
    // are hidden or locked. That leaves GACHA_ON_CLOSE.
    button(stage.ui, "Plain", send(entity, HOME_ON_MENU));
    closeButton(stage.ui, send(entity, GACHA_ON_CLOSE).orBackKey());
    closeButton(stage.ui, send(entity, OPTION_ON_CLOSE).orBackKey()).hidden();
    closeButton(stage.ui, send(entity, PRESENT_ON_CLOSE).orBackKey())->setInteractable(false);
    pressBack();
    EXPECT_THAT(received(), ElementsAre(testing::Field(&Kavo::Common::Game::GameMsg::id, GACHA_ON_CLOSE)));
}

TEST_F(Controls, ASliderDragHasOneStartAndOneEnd) {
    const auto bar = slider(stage.ui, "Turn", send(entity, CAMERA_ON_ROT_SLIDER));
    // Four moves from the left end to the right: phase 0 at the start, a 1 for each move and a 2
    // at the end.
    drag({1, 450}, {505, 450}, 4);
    std::vector<int> phases;
    float value = 0;
    for (const auto& message : received()) {
        phases.push_back(message.ExInfos[0].as<int>());
        // Overwritten by each message, so the value of the last one remains: 1, the right end.
        value = message.ExInfos[1].as<float>();
    }
    EXPECT_THAT(phases, ElementsAre(0, 1, 1, 1, 1, 2));
    EXPECT_EQ(value, 1);

    bar->setInteractable(false);
    drag({505, 450}, {1, 450});
    EXPECT_THAT(received(), IsEmpty());
}

TEST_F(Controls, AFieldSendsOnlyANewTextAndLeavesAcceptingItToTheReceiver) {
    const auto name = field(stage.ui, "Name", send(entity, CHARA_BOOK_ON_NAME_EDIT));
    // The spaces around the name are dropped, so "Pomi" is the text that the edits start from.
    name->setText(" Pomi ");
    // Each row holds what is typed, what the field then shows and how many messages it sends.
    // Blank text falls back to the old name, and "Pomi  " trims to the same name, so neither is
    // sent. "ぽみ" is sent twice, because the receiver has not accepted it in between.
    const std::tuple<std::string, std::string, std::size_t> edits[] = {
        {"   ", "Pomi", 0}, {"Pomi  ", "Pomi", 0}, {" ぽみ", "ぽみ", 1}, {"ぽみ", "ぽみ", 1}};
    for (const auto& [typed, shown, messages] : edits) {
        tapOn("Name");
        // Selecting everything first makes the insert replace the text instead of adding to it.
        Engine::Input::post(TextInput{TextInput::Kind::SelectAll});
        Engine::Input::post(TextInput{TextInput::Kind::Insert, typed});
        Engine::Input::post(TextInput{TextInput::Kind::Submit});
        step();
        EXPECT_EQ(name->text(), shown);
        EXPECT_EQ(received().size(), messages) << typed;
    }
    // No receiver set the new name, so the field returns to the one given to setText.
    name->Reset();
    EXPECT_EQ(name->text(), "Pomi");
}

TEST_F(Controls, ThePagerTurnsWholePagesThatFitTheirPanel) {
    const auto book = popup(stage.ui, "Book", {.height = Theme::kTallPanel});
    const auto leaves = pages(book, "Pages", [](Node page) {
        page.add<Quilldeck::Scroller::Common::Item>();
        tile(grid(page, 1), {});
    });
    pager(book, leaves);
    book->Open();
    leaves->Init(std::vector<int>(2), false, [](int) {});
    step(kSettle);
    const float width = leaves->scrollRect->box().size().x;

    // The second Next finds no page after page 1 and must stay there.
    for (const auto& [arrow, page] : {std::pair{"Next", 1}, {"Next", 1}, {"Previous", 0}}) {
        tapOn(arrow);
        step(60);
        EXPECT_EQ(leaves->GetPage(), page);
        // A page is as wide as the visible part of the list: with a width of 500, page 1 would
        // rest at -500.
        EXPECT_NEAR(leaves->AnchoredPosition(), -width * static_cast<float>(page), 1);
    }
}

TEST_F(Controls, TheSmallPartsHideResetAndRelay) {
    const auto lever = toggle(stage.ui, "Lever", {}).at(kTop, {30, 40});
    const auto place = lever.box().screenRect();
    auto& display = lever.add<UGuiDispCpn>();
    display.Hide();
    // The lever is the only control on the stage, so hiding it leaves nothing in reach.
    EXPECT_THAT(reachable(), IsEmpty());
    display.Show();
    EXPECT_EQ(lever.box().screenRect(), place);

    lever.add<UiButtonInteractableHelper>();
    // Given the "on" picture and locked, then hidden: afterwards the lever has to be unlocked and
    // show "off" again.
    lever->image()->sprite = sprite("switch_on");
    lever->setInteractable(false);
    lever.hidden();
    EXPECT_TRUE(lever->interactable());
    EXPECT_EQ(lever->image()->sprite, sprite("switch_off"));

    addCamera();
    SceneObject& ball = create("Ball");
    ball.add<Engine::Collider>();
    auto& trigger = ball.add<Kavo::Pomu::App::Common::UiTrigCpn>();
    trigger.sceneLogic = entity;
    trigger._msgType = HOME_ON_TREASURE;
    // The click reaches the trigger by name: OnTrig makes it send _msgType to sceneLogic. The tap
    // finds the ball through the camera and the collider added above.
    ball.add<Ui3dColliderHander>().AddClickHandler([](SceneObject& clicked) { clicked.call("OnTrig"); });
    tap({253, 450});
    EXPECT_EQ(received().at(0).id, HOME_ON_TREASURE);
}

// A label that takes the size of its text needs to know only that a long one is larger than the most that it
// may be. Counted in characters read, which are the same on any machine: a line that does not wrap is read to
// its end once, to find where that is, and no further.
TEST_F(Controls, ALabelSizedToItsTextReadsALongOneOnlyAsFarAsItsLargestSize) {
    const auto word = Scenes::word(stage.ui, "Bun");
    const auto lines = paragraph(stage.ui, "Bun");
    // Gives both labels the same text and returns how many characters one frame's layout read. The
    // phrase has 15 characters, so 2'000 becomes 134 repeats, or 2'010 characters.
    const auto readToFit = [&](size_t length) {
        std::string text;
        while (text.size() < length)
            text += "Bun and Lopple ";
        word->setText(text);
        lines->setText(text);
        const size_t before = Engine::Ui::charactersRead;
        step();
        return Engine::Ui::charactersRead - before;
    };
    const size_t shorter = readToFit(2'000);
    // The million allows for the one reading of the unwrapped line to its end. Everything else
    // must stay within twice the cost of the short text, so the wrapped label cannot read its
    // whole text as well.
    EXPECT_LE(readToFit(1'000'000), 2 * shorter + 1'000'000) << "the shorter text took " << shorter;
    // Both labels stop at their largest size: the single line at the width of the design, the
    // paragraph at its height of 380.
    EXPECT_EQ(word.box().size().x, Engine::Ui::Canvas::kDesignSize.x);
    EXPECT_EQ(lines.box().size().y, 380);
}

} // namespace
