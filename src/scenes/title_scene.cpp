/*
 * Builds the title scene: the dome with its camera, the logo, the buttons, the hidden terms page
 * and, in debug builds, a server picker. The Title component is created first, since the builders
 * store their objects in its fields and address the buttons' messages to it. The dome, the heading
 * and the buttons are then handed to one opening animation, which scales them up in turn. Both
 * sets of buttons are built at once, and the welcome set starts hidden.
 */
#include "common/utils/debug.h"
#include "common/utils/extension_game_object.h"
#include "data/const.h"
#include "scenes/catalog.h"
#include "scenes/kit/framing.h"
#include "scenes/kit/kit.h"
#include "shell/title.h"

namespace Scenes {

using Kavo::Pomu::App::Const;
using Kavo::Pomu::App::Title::Title;

namespace {

constexpr float kOpeningSeconds = 1.2F;
/// Design units to one unit of the model.
constexpr float kDomeScale = 47.1F;

/// The dome and its creatures, before the evening sky. The dome keeps its size beside the interface.
SceneObject& tableau(SceneObject& root) {
    SceneObject& world = root.createChild("GameRoot");
    auto& camera = world.createChild("MainCamera").add<Engine::Camera>();
    // Turn first, then place: forward() depends on the rotation. Stepping back 40 units along it
    // keeps the point (0, -0.23, 0) in the centre of the view, whatever the tilt.
    camera.transform().setLocalRotation(Engine::rotationFromEuler({-25, 0, 0}));
    camera.transform().setLocalPosition(Engine::Vec3(0, -0.23F, 0) - 40.F * camera.transform().forward());
    // At 47.1 design units to one of the model, something 2 units wide takes up 94.2 of the
    // screen's 506.
    keepScale(camera, kDomeScale);
    backdrop(world, camera, "title");

    SceneObject& dome = world.createChild("Dome");
    Kavo::Common::Utils::ExtensionGameObject::InstantiateChildFromPrefabs(dome, "models/Title", "Title",
                                                                          true);
    // The dome alone is returned, because the opening scales what it is given. Scaling the whole
    // GameRoot would take the camera and the backdrop along.
    return dome;
}

Node heading(Node parent) {
    const auto head = stack(parent, {.gap = -8}).named("Heading").at(kTop, {0, 16});
    sway(picture(head, "logo"), 1, 4);
    label(head, "A little world of little friends", {.look = {18, Theme::kWhite}}).height(16);
    return head;
}

Node buttons(Node parent, Title& title) {
    const auto foot = group(parent, "Buttons").height(184).at(kBottom);

    // This column and the welcome one below both fill the foot, so they would lie over each other
    // if shown together. Whoever shows one has to hide the other.
    const auto first = column(foot, {.gap = 20, .align = kTop}).named("TitleButtons").fill();
    title._pnlTitleBtn = first;
    pulse(button(first, "Start", send(title, TITLE_ON_CLICK_START), {.bulk = Bulk::Huge}).width(280), 0.015F);
    const auto extras = row(first, {.gap = 18});
    button(extras, "Viewer", send(title, TITLE_ON_VIEWER), {Tone::Cream, Bulk::Small, "eye"}).width(156);
    button(extras, "Clear data", send(title, TITLE_ON_CAHCE_CLEAR), {Tone::Cream, Bulk::Small, "trash"})
        .width(156);

    const auto welcome = column(foot, {.align = kTop}).named("Welcome").fill().hidden();
    title._pnlAndroidBtn = welcome;
    button(welcome, "Sign in with Vesk", send(title, TITLE_ON_LOGIN_VESK),
           {Tone::Mint, Bulk::Large, "friends"});
    button(welcome, "Play as a guest", send(title, TITLE_ON_LOGIN_GUEST),
           {Tone::Cream, Bulk::Medium, "guest"});
    // Holds no buttons; it gives the field an object to point to.
    title._pnlIosBtn = group(foot, "OtherWelcome").hidden();

    const auto id = row(foot, {.gap = 4}).named("UserId").height(24).at(kBottom, {0, 6});
    const auto caption = word(id, "ID", {.look = Theme::kSmall});
    title._txtUserId = word(id, "", {.look = Theme::kSmall});
    // The number starts empty and is filled in later through _txtUserId. Until then the caption is
    // switched off, or a bare "ID" would stand at the foot of the screen.
    animate(id, [caption = Handle(*caption), number = title._txtUserId](SceneObject&, float) {
        caption->setEnabled(!number->text().empty());
    });
    return foot;
}

/// The page itself floats over the middle, leaving the top tenth and a little more at the bottom.
void terms(Node parent, Title& title) {
    const auto page = wash(parent, Theme::kCream).named("Terms").hidden();
    title._termsOfServiceBackground = page;
    wallpaper(page, "dusk");
    ribbon(page, "Terms of Service", Tone::Mint).at(kTop, {0, Theme::kGap});
    choices(page, {{"Disagree", send(title, TITLE_ON_DISAGREE_TERMS_OF_SERVICE)},
                   {"Agree", send(title, TITLE_ON_AGREE_TERMS_OF_SERVICE)}})
        .width(Theme::kQuestionWidth)
        .at(kBottom, {0, 2 * Theme::kMargin});
}

void serverPicker(Node parent, Title& title) {
    const auto picker = row(parent, {.gap = 8}).named("ServerPicker").width(Theme::kPanelWidth).at(kTop);
    // Calls the method directly, where the other buttons of this scene send Title a message.
    roundButton(picker, "options", call({&title, &Title::PickNextServer}), {.bulk = Bulk::Small})
        .named("Server");
    title._txtServer =
        label(picker, Const::url, {.look = Theme::kSmall, .align = kLeft, .color = Theme::kWhite});
}

/// The dome, the logo and the buttons spring up, one after the other.
Engine::Animator& opening(Node parent, std::vector<Handle<SceneObject>> cast) {
    // All three are shares of the clip's progress, not seconds. The cues for three members fall at
    // 0.05, 0.27 and 0.49, and the last spring ends at 0.87. A fourth member would need until
    // 1.09, so adding one means tightening these numbers.
    constexpr float kFirstCue = 0.05F, kBetweenCues = 0.22F, kSpring = 0.38F;
    const auto pose = [cast = std::move(cast)](SceneObject&, float progress) {
        float cue = kFirstCue;
        for (const Handle<SceneObject>& member : cast) {
            // At progress 0.24 the first member is halfway through its spring, (0.24 - 0.05) /
            // 0.38 = 0.5, while the second is still before its cue at about -0.08. The floor of
            // 0.001 keeps a waiting member from a scale of zero, which has no inverse.
            member->transform().setLocalScale(
                Engine::Vec3(std::max(overshoot((progress - cue) / kSpring), 0.001F)));
            cue += kBetweenCues;
        }
    };
    auto& animator = parent.add<Engine::Animator>();
    animator.setGraph({.states = {{.name = "Opening", .clip = {kOpeningSeconds, pose}}}});
    return animator;
}

} // namespace

void buildTitle(SceneObject& root) {
    SceneObject& logic = root.createChild("SceneLogic");
    logic.add<Kavo::Common::Game::GameMst>();
    auto& title = logic.add<Title>();

    const Stage stage(root);
    const auto screen = group(stage.ui, "Title");
    title._uiRoot = screen;
    // A braced list is evaluated from left to right, so the three are built in the order in which
    // they spring up.
    title._openingAnimator =
        opening(screen, {tableau(root), heading(screen).object(), buttons(screen, title).object()});
    // In other builds _txtServer is left unset here, so code that uses it has to allow for that.
    if (Debug::isDebugBuild)
        serverPicker(screen, title);
    terms(screen, title);
}

} // namespace Scenes
