/*
 * Tests the shell as a whole: its popups, the wait for assets, the reload after a failed load, the
 * movie's controls, and the placing of goods and creatures in a dome. The placement tests write
 * motion ids into a dome record, let the loader fill `dic`, settle, and then look at the models
 * under the positions. Loads run over several frames, so nothing about a model may be checked
 * before the wait has ended. The motion table is static data that outlives a test; the fixture's
 * destructor puts back the one that a test has replaced.
 */
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/prefab_loader.h"
#include "tests/journeys/shell_journey.h"

namespace {

using namespace Engine;
using namespace Kavo::Pomu::App;
using namespace Kavo::Pomu::App::Common;

class Shell : public Testing::ShellJourney {
protected:
    void await(Routine routine) {
        const Task task = inScene(std::move(routine));
        game().waitUntil([&] { return !task.running(); }, "a routine's end");
    }
    // Call this after the loads have been requested. The wait ends after a run of quiet frames, 22
    // of them when nothing is loading.
    void settle() { await(Main::WaitLoadingAsset(false)); }

    /// Puts motions on the first positions of the stored dome record, and nothing on the others.
    static void arrange(const Record& dome, std::vector<int> motions) {
        // The record gets exactly eight entries, with 0 for an empty position: {5, 7} becomes {5,
        // 7, 0, 0, 0, 0, 0, 0}.
        motions.resize(8);
        (*dome)["motion_ids"] = motions;
    }
    /// The rows in which one creature plays.
    static std::vector<MotionMst::Param> soloMotions() {
        std::vector<MotionMst::Param> rows;
        for (const auto& [id, row] : PomuData::motionDic()) {
            // A second id of zero or less means that the row has no second creature.
            if (row.charaId01 > 0 && row.charaId02 <= 0)
                rows.push_back(row);
        }
        return rows;
    }

    /// The first `count` ids of a table, whatever they are.
    template <class Table>
    static std::vector<int> firstIds(const Table& table, std::size_t count) {
        std::vector<int> ids;
        // The table must hold at least `count` rows, because only the count ends the loop.
        for (auto row = table.begin(); ids.size() < count; ++row)
            ids.push_back(row->first);
        return ids;
    }
    static MotionMst::Param solo(int id, int goods, int creature) {
        return {.id = id, .propId = goods, .propMotionId = 1, .charaId01 = creature, .charaMotionId01 = 1};
    }
    /// Puts these rows in the place of the motion table until the test ends.
    void useMotions(const std::vector<MotionMst::Param>& rows) {
        // Call this once in a test: a second call would save the first call's rows as the table to
        // restore.
        _motions = PomuData::motionDic();
        IdMap<MotionMst::Param> table;
        for (const MotionMst::Param& row : rows)
            table.set(row.id, row);
        Kavo::Common::Data::SetStatic("MotionDic", std::move(table));
    }
    /// The tap target that a tap straight down onto a goods position reaches, if any.
    static const SceneObject* creatureAt(const SceneObject& anchor) {
        // The ray starts 10 above the position and is 20 long, so it also reaches targets up to 10
        // below. The mask lets it hit the creatures' layer alone.
        const Vec3 above = anchor.transform().position() + Vec3(0, 10, 0);
        const auto hit = Physics::castRay({above, {0, -1, 0}}, 20, 1U << Const::LAYER_CHARA_NO);
        return hit ? &hit->collider->object() : nullptr;
    }

    /// A creature's tap target stands beside it, and is not counted.
    static long modelsOn(const MotionPrefabInfo& info) {
        // Models are told by the ending of their names. The goods count too, so goods with one
        // creature give 2.
        return std::ranges::count_if(info.posTran->children(), [](const SceneObject* child) {
            return child->name().ends_with("(Clone)");
        });
    }

    ~Shell() override {
        if (_motions)
            Kavo::Common::Data::SetStatic("MotionDic", std::move(*_motions));
    }

    // Keyed by position, from 0 to 7, with previewed goods at -1. It is kept from pass to pass, so
    // that a later pass can find the models to reuse.
    MotionPrefabDic dic;

private:
    std::optional<IdMap<MotionMst::Param>> _motions;
};

TEST_F(Shell, PopupsWaitTheirTurnAndGoWithTheirCaller) {
    bootGuest();
    const Reply<> first, second, retried, cancelled;
    inScene(Main::AlertPopupYesWithMessage({}, first, {}, "First"));
    // Requested while the first is still open, so it has to queue.
    inScene(Main::AlertPopupYesWithMessage({}, second, {}, "Second"));
    play("see First\npress OK\nsee Second");
    EXPECT_TRUE(first && !second);
    play("press OK");
    EXPECT_TRUE(second);

    inScene(Main::ErrorPopup("Code", "Third", retried, {}));
    inScene(Main::ErrorPopup("Fourth", {}, cancelled));
    inScene(Main::ErrorPopup("Fifth", {}, {}));
    play("see Third\npress Try again\nsee Fourth\nrun 30");
    // The code belongs to the third popup and must not linger on the fourth, which has none.
    EXPECT_FALSE(game().shows("Code"));
    play("back\nsee Fifth");
    EXPECT_TRUE(retried && cancelled);

    // The fifth popup is still open here. Its caller goes with the old scene, so the popup has to
    // go too.
    Main::SceneChange("", "Title");
    Main::SceneChange("", "Home"); // Ignored.
    play("until Title");
    EXPECT_FALSE(Main::isPopupOpen());
    // The new scene can open a popup of its own, so the old one has not blocked the queue.
    play("press Clear data\npress No");
}

TEST_F(Shell, TheAssetWaitTakesTwentyTwoQuietFrames) {
    bootGuest();
    // Home has finished loading, so the frames counted are those of the wait alone.
    const long before = Time::frame();
    settle();
    EXPECT_EQ(Time::frame() - before, 22);
}

TEST_F(Shell, AFailedLoadReloadsTheSceneBehindTheCoverAndCompletesTheIcons) {
    homeLoads = [](SceneObject&) {
        PrefabLoader::MakeCharaSprDic();
        PrefabLoader::MakePropSprDic();
    };
    // Only the goods' icons fail. The creatures' icons may arrive on the first try, and the reload
    // has to end with both sets complete.
    failRequests("icon_prop");
    play(kToWelcome);
    play(kAsGuest);
    play("see Load Data Error");
    EXPECT_TRUE(PomuData::propSprDic()->empty());

    failRequests(nullptr);
    play("press OK\nuntil Home");
    EXPECT_EQ(homesBuilt, 2);
    // The first home never got past its wait, so it was built but not shown.
    EXPECT_EQ(homesShown, 1);
    EXPECT_EQ(PomuData::propSprDic()->size(), PomuData::propDic().size());
    EXPECT_EQ(PomuData::charaSprDic()->size(), PomuData::charaDic().size());

    // With the icons already there, asking again starts no load.
    PrefabLoader::MakePropSprDic();
    EXPECT_FALSE(Main::_sInst->isLoading());
}

TEST_F(Shell, AFailedChangeEndsWithItsPopupWhicheverWayThatCloses) {
    // Reports a failure directly, without any request to the server.
    homeLoads = [](SceneObject&) { AssetBundles::AssetBundleManager::RecordInvalid("broken"); };
    play(kToWelcome);
    play(kAsGuest);
    play("see Load Data Error\nrun 30\nback\nrun 15");
    EXPECT_FALSE(Main::isPopupOpen());
    homeLoads = [](SceneObject&) {};
    // A change that still counted as under way would make the shell ignore this one, and Title
    // would never come.
    Main::SceneChange("", "Title");
    play("until Title\npress Start\nuntil Home");
}

TEST_F(Shell, TheRetryLearnsOfBundlesThatTheHostHasChangedMeanwhile) {
    homeLoads = [](SceneObject&) { PrefabLoader::MakePropSprDic(); };
    play(kToWelcome);
    const Json outdated = {
        {"bundles", {{"icon_prop", {{"hash", std::string(32, '0')}, {"dependencies", Json::array()}}}}}};
    // Installed before the guest enters, so that the home asks for its icons by a hash that the
    // host does not have. The retry can succeed only if it gets a newer manifest.
    AssetBundles::AssetBundleManager::setAssetBundleManifestObject(
        std::make_shared<BundleManifest>(outdated));
    play(kAsGuest);
    play("see Load Data Error\npress OK\nuntil Home");
    EXPECT_EQ(PomuData::propSprDic()->size(), PomuData::propDic().size());
}

TEST_F(Shell, TheMoviesControlsAreHarmlessOnceItIsDestroyed) {
    play("until Title");
    const Reply<> ended;
    Main::SetMovieEndEvent(ended);
    Main::StartMovie();
    Main::DestroyMovie();
    // Tries the controls in the very frame of the destruction, and once more two frames later.
    for (int frames : {0, 2}) {
        game().run(frames);
        Main::SetMovieEndEvent(ended);
        Main::StartMovie();
        Main::StopMovie();
        Main::DestroyMovie();
    }
    // A movie that was destroyed never reports its end, even to an event set afterwards.
    EXPECT_FALSE(ended || Main::hasMovie());
}

TEST_F(Shell, EveryMotionRowLoadsOntoItsLayersAndPlays) {
    bootGuest();
    SceneObject& dome = *World::find("/Dome");
    const auto plays = [](const SceneObject& object, const std::string& trigger, int layer) {
        // The child is checked and not the object itself, because the layer has to reach down into
        // the model.
        EXPECT_EQ(object.children().front()->layer(), layer) << object.name();
        EXPECT_TRUE(trigger.empty() || object.require<Animator>().hasTrigger(trigger))
            << object.name() << trigger;
    };
    // The inner loop moves the row on, so there is no step here. Rows go in groups of eight, one
    // for each position: 20 rows would take passes of 8, 8 and 4.
    for (auto row = PomuData::motionDic().begin(); row != PomuData::motionDic().end();) {
        std::vector<int> ids;
        for (; row != PomuData::motionDic().end() && ids.size() < 8; ++row)
            ids.push_back(row->first);
        arrange(PomuData::dome(), ids);
        PrefabLoader::LoadMotionPrefabs(dome, dic);
        settle();
        PrefabLoader::AnimateAll(dic);
        game().run(2);

        for (int index = 0; index < std::ssize(ids); ++index) {
            const MotionPrefabInfo& info = dic.at(index);
            const MotionMst::Param& motion = PomuData::motionDic().at(ids[index]);
            plays(*info.propGObj, info.propAnimTrig, Const::LAYER_PROP_NO);
            const int creatures = (motion.charaId01 > 0) + (motion.charaId02 > 0);
            // The goods and up to two creatures make 1 to 3 models. A mismatch ends the test,
            // because the slots are dereferenced below.
            ASSERT_EQ(modelsOn(info), 1 + creatures);
            for (int slot = 0; slot < creatures; ++slot) {
                plays(*info.charaGObjs[slot], info.charaAnimTrigs[slot], Const::LAYER_CHARA_NO);
                // Having left Idle shows that the trigger was not just present but fired.
                EXPECT_FALSE(info.charaGObjs[slot]->require<Animator>().state().is("Idle"));
            }
        }
    }
}

TEST_F(Shell, APlacementPassReusesWhatStaysAndNeverDoublesAModel) {
    bootGuest();
    SceneObject& dome = *World::find("/Dome");
    const std::vector<int> goods = firstIds(PomuData::propDic(), 3),
                           creatures = firstIds(PomuData::charaDic(), 2);
    // The removed row and the added one cast the same creature, which the second pass moves.
    const MotionMst::Param kept = solo(1, goods[0], creatures[0]), removed = solo(2, goods[1], creatures[1]),
                           added = solo(3, goods[2], creatures[1]);
    useMotions({kept, removed, added});
    arrange(PomuData::dome(), {kept.id, removed.id});
    PrefabLoader::LoadMotionPrefabs(dome, dic);
    PrefabLoader::LoadMotionPrefabs(dome, dic); // Before anything has arrived.
    // The goods of the row to be added are loaded as a preview, which the second pass should take
    // over instead of loading them again.
    PrefabLoader::LoadProp(dome, added.propId, dic, {});
    settle();
    EXPECT_EQ(modelsOn(dic.at(0)), 2);
    // These are handles and not references, so they turn false once their object is destroyed.
    const auto keptGoods = dic.at(0).propGObj, removedGoods = dic.at(1).propGObj,
               preview = dic.at(-1).propGObj, moved = dic.at(1).charaGObjs[0];
    // Kept as a bare address, for comparison only.
    const SceneObject* tapTarget = creatureAt(*dic.at(1).posTran);
    ASSERT_TRUE(tapTarget);

    // Rows {1, 2} become {3, 0, 1}. Row 1 moves from position 0 to 2 and row 2 goes with its
    // goods. Row 3 takes its goods from the preview and its creature from row 2.
    arrange(PomuData::dome(), {added.id, 0, kept.id});
    PrefabLoader::LoadMotionPrefabs(dome, dic);
    settle();
    EXPECT_FALSE(removedGoods);
    EXPECT_EQ(&*dic.at(0).propGObj, &*preview);
    EXPECT_EQ(&*dic.at(0).charaGObjs[0], &*moved);
    EXPECT_EQ(keptGoods->path(), "/Dome/Pos2/" + keptGoods->name());
    EXPECT_TRUE(dic.at(1).posTran->children().empty()) << "the tap target went with its creature";
    // The eight positions are the dome's only children, so the preview has left nothing behind
    // beside them.
    EXPECT_EQ(dome.children().size(), 8U);
    EXPECT_EQ(creatureAt(*dic.at(1).posTran), nullptr);
    EXPECT_EQ(creatureAt(*dic.at(0).posTran), tapTarget);
}

TEST_F(Shell, AFriendsThingsStandWhereTheFriendsDomeHasThem) {
    bootGuest();
    SceneObject& root = *World::find("/Dome");
    // A copy, so that changing the friend's dome leaves the player's own record alone.
    const auto friendDome = std::make_shared<Json>(*PomuData::dome());
    // The goods go to position 1 and not 0, which would catch a loader that fills positions from
    // the front.
    arrange(friendDome, {0, soloMotions().front().id});
    Kavo::Common::Data::SetStatic("FriendDome", Record(friendDome));

    // The static record shares this object, so a new id written here is what the loader reads in
    // the next pass.
    for (const auto& [id, row] : PomuData::domeDic()) {
        (*friendDome)["dome_id"] = id;
        Handle<SceneObject> dome, food;
        PrefabLoader::LoadFriendDome(root, {root, [&](SceneObject& object) { dome = object; }});
        PrefabLoader::LoadFriendFood(root, {root, [&](SceneObject& object) { food = object; }});
        PrefabLoader::LoadFriendMotionPrefabs(root, dic);
        settle();
        EXPECT_EQ(dome->layer(), Const::LAYER_DOME_NO);
        EXPECT_EQ(food->transform().position(), row.food01);
        // The goods stand 0.1 above the height in the table. The tolerance is for rounding.
        EXPECT_LT(glm::distance(dic.at(1).propGObj->transform().position(), row.prop[1] + Vec3(0, 0.1F, 0)),
                  1e-4F);
    }
}

} // namespace
