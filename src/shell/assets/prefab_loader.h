#pragma once

#include "data/player/records.h"
#include "engine/core/callback.h"
#include "engine/routine/routine.h"
#include "shell/assets/motion_prefab_info.h"

namespace Kavo::Pomu::App::Common {

/// Brings the objects of the dome scenes out of their bundles and puts them in place. Every load returns at
/// once: await `Main::WaitLoadingAsset`. What is missing, or no longer has a node to go under, calls nothing
/// back.
class PrefabLoader {
public:
    using Node = Engine::SceneObject;
    using Arrival = Engine::Callback<void(Engine::SceneObject&)>;

    static constexpr int kPreviewIndex = -1;

    static void LoadDataMst();

    /// At the root's position.
    static void LoadDome(Node& root, Arrival cb);
    static void LoadFriendDome(Node& root, Arrival cb);

    /// Rebuilds `dic` for the dome's present goods and creatures. It reuses the objects that `dic` held,
    /// loads the others, and destroys those that are left over.
    static void LoadMotionPrefabs(Node& dome, MotionPrefabDic& dic);
    static void LoadFriendMotionPrefabs(Node& dome, MotionPrefabDic& dic);
    /// The goods preview, which takes the place of any earlier record of one.
    static void LoadProp(Node& dome, int propId, MotionPrefabDic& dic, Arrival cb);
    /// Starts every motion from "Idle", together.
    static void AnimateAll(const MotionPrefabDic& dic);

    /// At the food position of the player's dome, or of the friend's.
    static void LoadFood(Node& dome, Arrival cb);
    static void LoadFriendFood(Node& dome, Arrival cb);
    static void LoadFootPrint(Node& dome, ObjectList& list);
    /// Destroys the objects and empties the list.
    static void UnLoadGameObject(ObjectList& list);

    // These arrive deactivated.
    static void LoadFoodShip(Node& dome, Arrival cb);
    static void LoadFriendFoodShip(Node& dome, Arrival cb);
    /// The box of a friend's dome.
    static void LoadTreasureBox(Node& dome, Arrival cb);
    static void LoadAdTreasureBox(Node& dome, Arrival cb);
    static void LoadBook(Node& parent, Arrival cb);

    /// Idling, on no particular layer.
    static void LoadChara(Node& parent, int charaId,
                          Engine::Callback<void(int charaId, Engine::SceneObject&)> cb);

    /// Fill `PomuData::propSprDic` and `charaSprDic` with the icons that they still lack.
    static void MakePropSprDic();
    static void MakeCharaSprDic();
    /// The same for a table of the domes' icons, which is made if there is none.
    static SpriteTable MakeDomeSprDic(SpriteTable icons);

    /// If a bundle has failed, asks whether to go home or to the title, and goes. Calls back whether one had.
    static Engine::Routine CheckLoadingError(Engine::Callback<void(bool)> cb);

    /// Where the reward video's box floats in that dome.
    static std::optional<Engine::Vec3> adBoxPosition(int domeId);
    /// "State03" for motion 3; empty for a motion below 1.
    static std::string triggerOf(int motionId);
    /// Does nothing to an object without an animator.
    static void playIdle(Node& object);
};

} // namespace Kavo::Pomu::App::Common
