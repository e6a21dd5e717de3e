/*
 * Judges whether the game rests on its home screen and whether what it shows agrees with the
 * server's record of the player. looksIdle is the gate: the two flaw lists use the home component
 * without testing for it, so they need the home scene to be up. They gather complaints as text
 * instead of stopping at the first, and an empty list means that none was found. situation
 * describes the screen for a failure report.
 */
#include "tests/journeys/monkey/idle_home.h"

#include "common/components/main_audio.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "home/home.h"
#include "standins/server/local_server.h"

namespace Testing {

using namespace Engine;
using namespace Kavo::Pomu::App;
using Kavo::Common::Game::GameEntity;

namespace {

/// Such as "OptionCtrl: OptionState(12)", for each slot whose state is not an idle one.
std::vector<std::string> busyControllers() {
    // Both state slots of an entity are looked at, so one entity can be listed twice. An empty
    // slot counts as idle.
    std::vector<std::string> busy;
    for (const GameEntity* entity : World::top().getAllInChildren<GameEntity>()) {
        for (const int slot : {GameEntity::STATE_INDEX_GLOBAL, GameEntity::STATE_INDEX_CURRENT}) {
            const std::string state = entity->DebugNowState(slot);
            if (entity->NowState(slot) && !state.starts_with("IdleState") &&
                !state.starts_with("GlobalState"))
                busy.push_back(fmt::format("{}: {}", entity->name(), state));
        }
    }
    return busy;
}

Standins::Player playerOf(const Drive::Driver& game) {
    // The id is kept as text, and stoll throws on text that is not a number, so a player's id must
    // have been stored first.
    return game.server()->player(std::stoll(Prefs::getString(PomuData::kUserIdPref)));
}

/// The topmost picture that is neither the backdrop nor part of the header and its buttons.
std::optional<std::string> strayPicture() {
    // A later match overwrites an earlier one, so of several stray pictures the last entry is
    // reported.
    std::optional<std::string> stray;
    const Ui::HitTest screen;
    for (const auto& [element, placement] : screen.entries()) {
        if (!placement.isVisible() || !dynamic_cast<const Ui::Image*>(element))
            continue;
        const std::string path = element->object().path();
        if (!path.starts_with("/UIRoot/Canvas/Hud/") && !path.starts_with("/GameRoot/Backdrop/"))
            stray = path;
    }
    return stray;
}

} // namespace

bool looksIdle(const Drive::Driver& game) {
    return game.scene() == Const::SCENE_HOME && !PomuData::isTutorial() && game.find("Menu");
}

std::vector<std::string> idleFlaws(const Drive::Driver& game) {
    std::vector<std::string> flaws = busyControllers();
    // The wording of a flaw is built even when its check passes, since arguments are evaluated
    // before the call.
    const auto expect = [&](bool holds, std::string flaw) {
        if (!holds)
            flaws.push_back(std::move(flaw));
    };
    const Home::Home& home = *World::findComponent<Home::Home>();
    const Standins::Player player = playerOf(game);
    // Free and paid candy must appear as one plain number: 20000 and 50 must read 20050. A header
    // that is still counting is a flaw, so a caller has to ask again some frames later.
    const int candy = player.freeCandy + player.paidCandy;
    expect(home._txtGold->text() == std::to_string(candy), fmt::format("the server has {} candy", candy));
    expect(home._txtGem->text() == std::to_string(player.jewels),
           fmt::format("the server has {} jewels", player.jewels));

    if (const auto stray = strayPicture())
        flaws.push_back(*stray + " is still shown");
    expect(std::ranges::count(game.controls(), "WebPage", &Drive::Control::name) <= 1,
           "a page other than the banner is shown");
    expect(game.find("Add") && game.find("Presents"), "the header is out of reach");
    expect(home._touchCpn->enabled(), "the dome takes no touch");
    expect(home._cam->enabled() && home._camUi->enabled(), "a camera is off");
    expect(Time::settings().scale == 1 && Time::settings().captureRate == 0, "time does not run as usual");
    expect(Kavo::Common::Components::MainAudio::GetInstance().isPlaying(Const::MAIN_BGM_NO),
           "the music is not playing");
    return flaws;
}

// Goods are compared with the server's motions, creatures with the game's own slots.
std::vector<std::string> domeFlaws(const Drive::Driver& game) {
    // A model under a switched-off parent counts as hidden, even if it is switched on itself.
    const auto isShown = [](const Handle<SceneObject>& model) { return model && model->activeInHierarchy(); };
    Home::Home& home = *World::findComponent<Home::Home>();
    const Standins::Dome dome = playerOf(game).dome;
    const MotionSlots slots = PomuData::motionInfos();

    std::vector<std::string> flaws;
    if (!isShown(home.domeBgTran()) || dome.id != PomuData::domeId())
        flaws.emplace_back("the dome is not the server's");
    for (int position = 0; position < std::ssize(slots); ++position) {
        const std::optional<MotionIdInfo>& slot = slots[position];
        // Goods, first creature, second creature: a position with goods and one creature wants
        // [true true false].
        const std::array wanted{dome.motions.at(position) != 0, slot && slot->charaId01 > 0,
                                slot && slot->charaId02 > 0};
        // A position without an entry shows nothing, which is right only if nothing is wanted
        // there.
        std::array shown{false, false, false};
        if (const auto found = home.motionPrefabDic().find(position); found != home.motionPrefabDic().end()) {
            const Common::MotionPrefabInfo& models = found->second;
            shown = {isShown(models.propGObj), isShown(models.charaGObjs[0]), isShown(models.charaGObjs[1])};
        }
        if (shown != wanted)
            flaws.push_back(fmt::format("position {} shows [{}], not [{}]", position, fmt::join(shown, " "),
                                        fmt::join(wanted, " ")));
    }
    return flaws;
}

std::string situation(const Drive::Driver& game) {
    std::vector<std::string> paths;
    for (const Drive::Control& control : game.controls())
        paths.push_back(control.path);
    // The texts are joined into one string first, or the precision would apply to each text and
    // not cut the whole at 1500.
    return fmt::format("scene: {}\ntexts: {:.1500}\ncontrols: {}\nbusy: {}", game.scene(),
                       fmt::format("{}", fmt::join(game.texts(), " | ")), fmt::join(paths, ", "),
                       fmt::join(busyControllers(), ", "));
}

} // namespace Testing
