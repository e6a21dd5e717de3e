/*
 * Builds the two scenes that reveal a won item, which differ only in their model, the part that
 * rocks and the answer that leads on. One `GoodsTuhan` is created first, and each builder then
 * stores handles to its parts in that component's fields. The theatre puts a model before the
 * dome; over it lie a tap prompt, a reveal layer and two popups, one for a new item and one for an
 * item already owned, all hidden at first. The popups share one list of answers, whose order
 * matters.
 */
#include "common/utils/extension_game_object.h"
#include "home/dome/dome_view.h"
#include "scenes/catalog.h"
#include "scenes/dome_world.h"
#include "scenes/goods_parts.h"
#include "scenes/kit/celebration.h"
#include "scenes/kit/framing.h"
#include "screens/lottery/goods_anim_cpn.h"
#include "screens/lottery/goods_tuhan.h"

namespace Scenes {

using Engine::Animator;
using Kavo::Common::UI::UiPopupCpn;
using Kavo::Pomu::App::Home::Cpnt::GoodsAnimCpn, Kavo::Pomu::App::Home::Cpnt::GoodsTuhan;

namespace {

/// What sets the two result scenes apart.
struct Show {
    // Names a prefab under models/, which must contain a node called "Prize" and one with the name
    // in `vessel`.
    const char* model;
    /// The node that rocks while it waits for the tap.
    const char* vessel;
    /// The answer that does not place the prize.
    Choice onward;
};

/// The player's dome at dusk, and the machine or the chest before it.
void theatre(SceneObject& root, GoodsTuhan& result, const Show& show) {
    constexpr float kUnit = 66;
    static constexpr Color kNight = Color::hex(0x5A4A9E);
    const DomeWorld world(root, "home");
    const Kavo::Pomu::App::Common::DomeView asAtHome(world.camera, world.dome);
    result._domeAnchor = world.dome;
    world.backdrop.hidden();
    world.camera.clearColor = Theme::kLilac;

    auto& camera = root.createChild("ShowCamera").add<Engine::Camera>();
    // One above the dome's camera, so the model and its lights are drawn over the dome.
    camera.depth = world.camera.depth + 1;
    camera.layerMask = 1;
    camera.transform().setLocalRotation(world.camera.transform().localRotation());
    const auto lights = canvas(root, "Lights", camera);
    lights->isBackdrop = true;
    keepScale(camera, kUnit);
    // In the reveal's flash the dome gives way to plain night, which spares the frame time for the confetti.
    animate(wash(lights, Theme::kDimmer.withAlpha(0.74F)),
            [&result, &camera, &domeCamera = world.camera](SceneObject& veil, float) {
                // `reveal` sets `_tap2` only after the theatre is built, so it must have run
                // before the first frame calls this.
                if (result._tap2->activeSelf()) {
                    veil.setActive(false);
                    domeCamera.setEnabled(false);
                    camera.clearColor = kNight;
                }
            });
    spin(picture(lights, "rays").size(820), 40)->color = Theme::kLilac.withAlpha(0.6F);

    SceneObject& model = Kavo::Common::Utils::ExtensionGameObject::InstantiateChildFromPrefabs(
        root, std::string("models/") + show.model, show.model, true);
    model.require<GoodsAnimCpn>()._sceneLogic = result;
    result._animSequence = model.require<Animator>();
    // Steps back 40 along the line of sight from the prize, which puts the prize in the middle of
    // the view. The rotation must be set before this, because `forward` depends on it.
    camera.transform().setLocalPosition(model.findDeep("Prize")->transform().position() -
                                        40.F * camera.transform().forward());
    const Handle<SceneObject> vessel = model.findDeep(show.vessel);
    animate(root, [sequence = result._animSequence, vessel](SceneObject&, float seconds) {
        // Rocks only while the sequence stands still; once it runs, nothing here writes the
        // rotation.
        if (sequence->speed() == 0) {
            // The negative half of the slow wave is cut to 0, so the vessel shakes for about 0.79
            // seconds and rests as long. The fast wave inside swings it by at most 8 each way.
            const float fit = std::max(std::sin(4 * seconds), 0.0F);
            vessel->transform().setLocalRotation(
                Engine::rotationAbout({0, 0, 1}, 8 * fit * std::sin(28 * seconds)));
        }
    });
}

void tapPrompt(Node parent, GoodsTuhan& result) {
    const auto prompt = group(parent, "TapPrompt").hidden();
    result._tap = prompt;
    // This press carries no message, action or reply, so by itself it only sounds.
    tapArea(prompt, "Tap", Press{}.sounding("capsule"));
    const auto words = popIn(group(prompt, "Words").height(60).at(kCenter, {0, -250}));
    pulse(label(words, "Tap to open!", {.look = Theme::kBanner}), 0.05F);
    bob(icon(prompt, "hand", 110).at(kCenter, {85, -95}), {-8, 12}, 0.7F);

    const Handle<Ui::Group> fade = prompt.add<Ui::Group>();
    // Runs over progress 0 to 1. The prompt stops blocking the pointer on the first step, not when
    // it has faded.
    const auto leave = [fade](SceneObject&, float progress) {
        fade->alpha = 1 - progress;
        fade->blocksPointer = false;
    };
    result._animTap = prompt.add<Animator>();
    // "In" has no clip, so the prompt stays as it is until the "Out" trigger starts the fade.
    result._animTap->setGraph(
        {.states = {{.name = "In"}, {.name = "Out", .clip = {Theme::kCloseSeconds, leave}}},
         .transitions = {{.trigger = "Out", .to = "Out"}}});
}

void reveal(Node parent, GoodsTuhan& result) {
    constexpr float kFlashSeconds = 0.45F;
    const auto burst = group(parent, "Reveal").hidden();
    // The theatre watches this node as well: once it is active, the dome's camera is switched off.
    result._tap2 = burst;
    soundWhenShown(burst, "fanfare");
    sunburst(burst, 620);
    result._imgGoodsIcon = bob(popIn(portrait(burst, 270), 0.1F), {0, 6}, 1.6F);
    sway(popIn(label(burst, "Ta-da!", {.look = {60, Theme::kButter, 5}}).at(kCenter, {0, 190}), 0.3F), 4);
    // Made after the icon and the words so that the flash covers them, and before the confetti.
    // Its alpha is 0.5 at 0.225 seconds and stays 0 from 0.45 on.
    animate(wash(burst, Theme::kWhite), [](SceneObject& flash, float seconds) {
        flash.require<Ui::Image>().color.a = Engine::clamp01(1 - seconds / kFlashSeconds);
    });
    confetti(burst);
}

/// The window of either popup, down to the prize's name.
struct PrizeWindow {
    // Each member is built inside an earlier one, so the order of declaration must stay. It also
    // sets the order down the panel.
    PrizeWindow(const Stage& stage, std::string name, std::string title, Tone tone)
        : window(popup(stage.ui, std::move(name), {.title = std::move(title), .tone = tone})),
          display(group(window, "Display").height(220)),
          item(showcase(display, 190)),
          name(label(window, "", {.look = {30, Theme::kInk}})) {
        // Made last, so it has to be moved under the showcase.
        sunburst(display, 330).behind();
    }

    PopupWidget window;
    Node display;
    Showcase item;
    Handle<Ui::Text> name;
};

void postButton(const PopupWidget& window, GoodsTuhan& result) {
    // Captures the popup component and not the `PopupWidget`, which is a local of the caller and
    // is gone by the time of a click.
    const Press post = call({&result, [&result, &popup = *window] { result.OnClickTimeline(popup); }});
    // Each popup adds its own button, so the list follows the order in which `buildResult` makes
    // the popups: new item, then owned item.
    result._btnsVeskTimeline.push_back(
        button(window, "Post to timeline", post, {Tone::Mint, Bulk::Small, "timeline"}));
}

void newItem(const Stage& stage, GoodsTuhan& result, const Choices& answers) {
    const PrizeWindow prize(stage, "NewGoods", "A new toy!", Tone::Coral);
    result._popTuhanChoiceAction = prize.window;
    result._imgChoiceAction = prize.item;
    result._imgPopBackground = prize.item.ground;
    result._txtNewPropName = prize.name;
    pulse(mark(prize.item, "new"), 0.12F);
    label(prize.window, "Who will come to play with it?", {.look = Theme::kBody});
    choices(prize.window, answers);
    postButton(prize.window, result);
    confetti(prize.display, 40, 300);
}

void levelUpEffect(Node parent, GoodsTuhan& result) {
    constexpr float kSeconds = 1.2F;
    const auto cheer = group(parent, "LevelUp").hidden();
    result._levelUpEffect = cheer;
    soundWhenShown(cheer, "levelup");
    sway(popIn(label(cheer, "Level up!", {.look = {52, Theme::kButter, 5}}).at(kCenter, {0, -80})), 5, 0.6F);
    confetti(cheer, 50, 260);
    const auto pose = [](SceneObject& object, float progress) {
        // Fully opaque until progress 0.76, then down to 0 at 0.9: from about 0.91 to 1.08 of the
        // 1.2 seconds.
        object.getOrAdd<Ui::Group>().alpha = Engine::clamp01(7 * (0.9F - progress));
    };
    cheer.add<Animator>().setGraph({.states = {{.name = "Cheer", .clip = {kSeconds, pose}}}});
}

void ownedItem(const Stage& stage, GoodsTuhan& result, const Choices& answers) {
    const PrizeWindow prize(stage, "OwnedGoods", "Power up!", Tone::Mint);
    result._popTuhanLeveup = prize.window;
    result._imgLevelup = prize.item;
    result._imgBackground = prize.item.ground;
    result._txtLevelUpPropName = prize.name;
    const auto level = levelPlate(prize.window);
    result._txtLevel = level;
    result._imgExpGauge = level.bar;
    result._audioGauge = effect("gauge");
    result._audioLVUP = effect("candy");
    levelUpEffect(prize.display, result);

    // Both endings are built, the row of answers and the note with a single button, and `result`
    // gets a handle to each.
    result._pnlCanPut = choices(prize.window, answers);
    const auto placed = stack(prize.window, {.gap = 4});
    result._pnlCantPut = placed;
    label(placed, "It is already in your dome.", {.look = Theme::kBody});
    // Takes the first answer, which must therefore be the one that does not place the prize. Alone
    // it is also the last choice, so it is coral here and cream in the row above.
    choices(placed, {answers.front()});
    postButton(prize.window, result);
}

void buildResult(SceneObject& root, const Show& show) {
    SceneObject& logic = root.createChild("SceneLogic");
    logic.add<Kavo::Common::Game::GameMst>();
    auto& result = logic.add<GoodsTuhan>();
    result._imgGreat = sprite("card_deluxe");
    theatre(root, result, show);

    const Stage stage(root);
    tapPrompt(stage.ui, result);
    reveal(stage.ui, result);
    // The onward answer comes first because `ownedItem` picks it with `front`; placing comes last,
    // where `choices` wants the one that leads on.
    const Choices answers{show.onward, {"Place it", answer(kYes)}};
    newItem(stage, result, answers);
    ownedItem(stage, result, answers);
}

} // namespace

void buildGoodsTuhan(SceneObject& root) {
    // A no would sound "back" by default; drawing again gets the ordinary button sound instead,
    // while "Go home" below keeps the default.
    buildResult(root, {"Lottery", "Capsule", {"Draw again", answer(kNo).sounding("button")}});
}

void buildGoodsTreasure(SceneObject& root) {
    buildResult(root, {"LotteryTreasure", "Chest", {"Go home", answer(kNo)}});
}

} // namespace Scenes
