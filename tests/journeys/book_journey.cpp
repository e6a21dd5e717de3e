/*
 * Stages the creature book for the tests built on it and reads back what stands there. Meeting
 * creatures only seeds the player's record, while opening a profile drives the game's own
 * controls. What is on show is judged from the Animators under one scene root, and the wait for a
 * lone creature joins that reading with the state of the loading cover.
 */
#include "tests/journeys/book_journey.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "shell/main.h"

namespace Testing {

using namespace Engine;

namespace {

SceneObject& bookScene() {
    return *Handle(World::find("/ExCharaTopRoot/Models"));
}

/// "Pomi" for "Pomi(Clone)".
std::string modelOf(const SceneObject& object) {
    // A name without a parenthesis comes back whole, because find then gives npos and substr takes
    // everything.
    return object.name().substr(0, object.name().find('('));
}

} // namespace

void BookJourney::meetCreatures(Standins::Player& player) {
    player.goods[kSwing] = {};
    player.book[kLopple] = {
        .name = "Lopple", .friendlyPoints = 60, .visits = {{kSwing, 12}}, .timesFound = 7};
    player.book[kTuftle] = {.name = "Tuftle"};
    player.book[kDozy] = {.name = "Dozy", .friendlyPoints = 5};
}

void BookJourney::openProfile(int slot, const std::string& model) {
    play("press Menu\npress Book\npress Slot" + std::to_string(slot));
    expectAloneOnBook(model);
}

void BookJourney::expectAloneOnBook(const std::string& model) {
    const auto isSettled = [&] { return creatures() == std::vector{model} && !isLoading(); };
    game().waitUntil(isSettled, model + " on the book");
    // A creature that loads late could still replace the right one, so the same condition is
    // checked again 45 frames on.
    game().run(45);
    EXPECT_TRUE(isSettled()) << model << " gave way to " << testing::PrintToString(creatures());
}

std::vector<std::string> BookJourney::creatures() {
    std::vector<std::string> names;
    for (const Animator* animator : bookScene().getAllInChildren<Animator>()) {
        // The book has an Animator under the same root, so having a tap reaction is what marks a
        // creature.
        if (animator->hasState("TapReaction01"))
            names.push_back(modelOf(animator->object()));
    }
    return names;
}

bool BookJourney::isLoading() {
    return Kavo::Pomu::App::Main::_sInst->_lightLoading->object().activeSelf();
}

bool BookJourney::plays(const std::string& object, const std::string& state) {
    return std::ranges::any_of(bookScene().getAllInChildren<Animator>(), [&](const Animator* animator) {
        return modelOf(animator->object()) == object && animator->state().is(state);
    });
}

SceneObject& BookJourney::control(const std::string& what) {
    game().waitUntil([&] { return game().find(what).has_value(); }, what);
    return *Handle(World::find(game().find(what)->path));
}

void BookJourney::spoil(std::string part, Standins::Fault fault) {
    server().setFaultHook(
        [part = std::move(part), fault = std::move(fault)](const Standins::Request& request) {
            // A default Fault lets the request through unharmed.
            return request.path.find(part) != std::string::npos ? fault : Standins::Fault{};
        });
}

} // namespace Testing
