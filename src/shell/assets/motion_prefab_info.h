#pragma once

#include "engine/scene/scene_object.h"

#include <array>
#include <map>

namespace Kavo::Pomu::App::Common {

/// What stands on one goods position. A model that is still on its way when its record goes is never built.
struct MotionPrefabInfo : Engine::Lifetime {
    using Object = Engine::Handle<Engine::SceneObject>;

    /// The position's anchor, "Pos" + index.
    Object posTran;
    /// The loader leaves it 0.
    int propId = 0;
    /// Model keys: bundle name, ".", asset name.
    std::string propPrefabPath;
    std::array<std::string, 2> charaPrefabPaths;
    Object propGObj;
    std::array<Object, 2> charaGObjs;
    /// Empty for none.
    std::string propAnimTrig;
    std::array<std::string, 2> charaAnimTrigs;
};

/// By position index; -1 is the goods preview.
using MotionPrefabDic = std::map<int, MotionPrefabInfo>;

/// A list that loads add their objects to as they arrive, for as long as it exists.
struct ObjectList : Engine::Lifetime {
    std::vector<Engine::Handle<Engine::SceneObject>> objects;
};

} // namespace Kavo::Pomu::App::Common
