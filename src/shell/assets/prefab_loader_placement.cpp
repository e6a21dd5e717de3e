/*
 * Rebuilds what stands on a dome's goods positions, moving objects that are there already and
 * loading the models that are lacking. A pass first empties the dictionary into spares and
 * anchors, then writes a new record for each index and fills it from a spare or from a load that
 * arrives later. The records are the shared state: arrivals write their object into them, and
 * `AnimateAll` reads the objects and triggers back. `LoadProp` keeps a single preview in the same
 * kind of dictionary.
 */
#include "common/utils/extension_game_object.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

#include <deque>

namespace Kavo::Pomu::App::Common {

using namespace Engine;
using Kavo::Common::Utils::ExtensionGameObject;

namespace {

using Object = Handle<SceneObject>;

template <class Row>
std::string modelKey(const Row& row) {
    // Bundle "b" with path "p" gives "b.p". Goods and visitors build their keys alike, so one pool
    // of spares serves both.
    return row.assetBundleName + "." + row.path;
}

/// An id that the tables lack leaves its place empty.
template <class Row>
const Row* rowOf(const IdMap<Row>& table, int id) {
    const Row* row = table.find(id);
    if (!row)
        Log::error(fmt::format("No model has the id {}", id));
    return row;
}

/// One rebuilding of what stands on a dome's goods positions.
class PlacementPass {
public:
    /// Takes the objects and anchors out of the old records.
    explicit PlacementPass(MotionPrefabDic& dic) : _dic(dic) {
        for (const auto& [index, info] : dic) {
            keep(info.propPrefabPath, info.propGObj);
            for (std::size_t slot = 0; slot < info.charaGObjs.size(); ++slot)
                keep(info.charaPrefabPaths[slot], info.charaGObjs[slot]);
            if (info.posTran)
                _anchors.push_back(info.posTran);
        }
        // Comes after the loop, because the records are what names the objects and anchors. Each
        // record is also the owner of its loads' callbacks, so dropping it orphans those still
        // under way.
        dic.clear();
    }

    void run(SceneObject& dome, const MotionSlots& motions, const std::vector<Vec3>& positions) {
        // The shorter list decides: five motions and three positions use the indices 0 to 2. All
        // anchors come first, since `stand` needs `posTran` and the later loops look records up
        // with `at`, which would throw on a missing index.
        const int count = static_cast<int>(std::min(motions.size(), positions.size()));
        for (int index = 0; index < count; ++index)
            placeAnchor(dome, index, positions[index]);
        // Loads arrive in the order in which they are asked for: first the goods, then their visitors.
        for (int index = 0; index < count; ++index) {
            if (const auto& motion = motions[index])
                placeGoods(_dic.at(index), *motion);
        }
        for (int index = 0; index < count; ++index) {
            if (const auto& motion = motions[index]) {
                placeCreature(_dic.at(index), 0, motion->charaId01, motion->charaMotionId01);
                placeCreature(_dic.at(index), 1, motion->charaId02, motion->charaMotionId02);
            }
        }
        // Must follow both the goods and the visitors, which may still claim a spare. If three old
        // objects share a model and two are wanted now, the first two have moved and the third is
        // destroyed here.
        for (const auto& [key, objects] : _spares) {
            for (const Object& object : objects)
                object->destroy();
        }
    }

private:
    void keep(const std::string& key, const Object& object) {
        if (object)
            _spares[key].push_back(object);
    }

    void placeAnchor(SceneObject& dome, int index, Vec3 offset) {
        // Old anchors are reused by their place in `_anchors`, not by their former index, hence
        // the renaming. With two of them and three positions, index 2 gets a new child.
        SceneObject& anchor = index < std::ssize(_anchors) ? *_anchors[index] : dome.createChild("");
        anchor.setName(fmt::format("Pos{}", index));
        anchor.setParent(&dome);
        // A world position: a dome at (10, 0, 0) and an offset of (1, 0, 2) give (11, 0, 2). The
        // dome's rotation and scale do not enter into it.
        anchor.transform().setPosition(offset + dome.transform().position());
        _dic[index].posTran = anchor;
    }

    void placeGoods(MotionPrefabInfo& info, const MotionIdInfo& motion) {
        if (const auto* row = rowOf(PomuData::propDic(), motion.propId)) {
            info.propPrefabPath = modelKey(*row);
            info.propAnimTrig = PrefabLoader::triggerOf(motion.propMotionId);
            fill(info, info.propGObj, *row, Const::LAYER_PROP_NO);
        }
    }

    void placeCreature(MotionPrefabInfo& info, int slot, int id, int motionId) {
        // An id of 0 or less means no visitor and is passed over without the error that `rowOf`
        // logs for an unknown id.
        if (const auto* row = id > 0 ? rowOf(PomuData::charaDic(), id) : nullptr) {
            info.charaPrefabPaths[slot] = modelKey(*row);
            info.charaAnimTrigs[slot] = PrefabLoader::triggerOf(motionId);
            fill(info, info.charaGObjs[slot], *row, Const::LAYER_CHARA_NO);
        }
    }

    /// `place` is one of `info`'s members.
    template <class Row>
    void fill(MotionPrefabInfo& info, Object& place, const Row& row, int layer) {
        // Spares are handed out first in, first out. They are given no layer here, because that is
        // done when a loaded model arrives.
        if (auto& spares = _spares[modelKey(row)]; !spares.empty()) {
            stand(*spares.front(), *info.posTran, place, layer);
            spares.pop_front();
            return;
        }
        // Holds the record but not the pass, which is a temporary and has ended by the time a
        // later load arrives. This is why `stand` is static.
        const auto arrive = [&info, &place, layer](int, SceneObject& object) {
            // A delivered model starts at the top of the scene, so without its anchor it has to be
            // destroyed or it would be left standing there.
            if (!info.posTran) {
                object.destroyNow();
                return;
            }
            ExtensionGameObject::SetLayerRecursively(object, layer);
            stand(object, *info.posTran, place, layer);
        };
        Main::LoadAssetBundle<Model>(row.assetBundleName, row.path, 0, false, {info, arrive});
    }

    static void stand(SceneObject& object, SceneObject& anchor, Object& place, int layer) {
        object.setParent(&anchor);
        object.transform().setLocalPosition(Vec3(0));
        // From here on the record knows the object, so that `AnimateAll` can reach it and the next
        // pass can take it as a spare.
        place = object;
        PrefabLoader::playIdle(object);
        const Vec3 at = object.transform().position();
        Debug::Log(
            fmt::format("{} : ({}, {}, {})", layer == Const::LAYER_PROP_NO ? "pp" : "ch", at.x, at.y, at.z));
    }

    MotionPrefabDic& _dic;
    // By `modelKey`. What `run` has not used by its end is destroyed.
    std::map<std::string, std::deque<Object>> _spares;
    std::vector<Object> _anchors;
};

// The trigger comes last, so that it acts on an animator already sent to idle. With an empty
// trigger the object just idles.
void animate(SceneObject& object, const std::string& trigger) {
    object.setActive(true);
    PrefabLoader::playIdle(object);
    if (auto* animator = object.get<Animator>(); animator && !trigger.empty())
        animator->setTrigger(trigger);
}

} // namespace

std::string PrefabLoader::triggerOf(int motionId) {
    // 3 gives "State03" and 12 gives "State12"; 0 and below give no trigger.
    return motionId < 1 ? "" : fmt::format("State{:02}", motionId);
}

void PrefabLoader::LoadMotionPrefabs(Node& dome, MotionPrefabDic& dic) {
    PlacementPass(dic).run(dome, PomuData::motionInfos(), PomuData::domePosTbl());
}

void PrefabLoader::LoadFriendMotionPrefabs(Node& dome, MotionPrefabDic& dic) {
    PlacementPass(dic).run(dome, PomuData::friendMotionInfos(), PomuData::friendDomePosTbl());
}

void PrefabLoader::LoadProp(Node& dome, int propId, MotionPrefabDic& dic, Arrival cb) {
    const auto* row = rowOf(PomuData::propDic(), propId);
    if (!row)
        return;
    // Reached only with a known id, so an unknown one leaves the former preview's record alone and
    // never calls `cb`. Erasing first gives a fresh record and orphans an earlier preview load.
    dic.erase(kPreviewIndex);
    MotionPrefabInfo& info = dic[kPreviewIndex];
    info.propPrefabPath = modelKey(*row);
    // The dome is held by a handle, as it may be destroyed before the goods arrive.
    const auto arrive = [&info, parent = Object(dome), cb = std::move(cb)](int, SceneObject& goods) {
        if (!parent) {
            goods.destroyNow();
            return;
        }
        goods.setParent(parent.get());
        ExtensionGameObject::SetLayerRecursively(goods, Const::LAYER_PROP_NO);
        info.propGObj = goods;
        playIdle(goods);
        cb(goods);
    };
    Main::LoadAssetBundle<Model>(row->assetBundleName, row->path, kPreviewIndex, false, {info, arrive});
}

void PrefabLoader::AnimateAll(const MotionPrefabDic& dic) {
    for (const auto& [index, info] : dic) {
        if (info.propGObj)
            animate(*info.propGObj, info.propAnimTrig);
        for (std::size_t slot = 0; slot < info.charaGObjs.size(); ++slot) {
            // Unlike goods, a visitor without a trigger is skipped altogether: it is neither
            // activated nor sent back to idle.
            if (info.charaGObjs[slot] && !info.charaAnimTrigs[slot].empty())
                animate(*info.charaGObjs[slot], info.charaAnimTrigs[slot]);
        }
    }
}

} // namespace Kavo::Pomu::App::Common
