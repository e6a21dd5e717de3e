#pragma once

#include "common/utils/debug.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
struct Material;
} // namespace Engine

namespace Kavo::Common::Utils {

struct ExtensionGameObject {
    using SceneObject = Engine::SceneObject;

    /// Null, with an error in the debug log, when the object or its component is missing.
    template <class T>
    static T* GetSafeComponent(const SceneObject* obj) {
        T* found = obj ? obj->get<T>() : nullptr;
        if (!obj)
            Debug::LogError("Expected to call gameobject but found null");
        else if (!found)
            Debug::LogError(
                "Expected to find component of type " + Engine::typeName(typeid(T)) + " but found none", obj);
        return found;
    }

    /// A copy of the model at that resource path, at the top of the scene; with `is_reset` at the origin and
    /// unturned. A path that names nothing throws, and goes on doing so until `ClearPrefabs`.
    static SceneObject& InstantiateFromPrefabs(const std::string& path, std::string name, bool is_reset);
    static SceneObject& InstantiateChildFromPrefabs(SceneObject& obj, const std::string& path,
                                                    std::string name, bool is_reset);
    static void ClearPrefabs();

    /// Both keep the child's place in the world, which for a new one is the origin.
    static SceneObject& CreateChild(SceneObject& obj, std::string name);
    static void AddChild(SceneObject& obj, SceneObject& child) { child.setParent(&obj); }
    /// Throws for a top object.
    static SceneObject& GetParent(const SceneObject& obj) { return *Engine::Handle(obj.parent()); }

    /// On the object and all below it, active or not.
    static void ChangeAllMaterial(SceneObject& obj, const std::shared_ptr<Engine::Material>& mat);
    static void SetLayerRecursively(SceneObject& obj, int layer);

    /// Of its text in the 3D world.
    static void SetText(SceneObject& obj, std::string text);
    static void SetActiveIfNotNull(const Engine::Handle<SceneObject>& obj, bool value);
};

struct ExtensionCanvas {
    template <class T>
    static T* GetSafeComponent(const Engine::Component* canvas) {
        return ExtensionGameObject::GetSafeComponent<T>(canvas ? &canvas->object() : nullptr);
    }
};

struct ExtensionAnimation {
    /// Plays the clip from its start. False, with everything stopped, when there is none of that name.
    static bool PlayHead(Engine::Animator& anim, std::string_view anim_name);
    /// Empty when nothing is playing.
    static std::string GetCurrentPlayingAnimationClip(const Engine::Animator& animation);
};

/// Copies of the models under the resource folder "Prefabs/".
struct PrefabManager {
    /// Null when there is no such model, or with `is_preload`, which only loads it.
    static Engine::SceneObject* Instantiate(const std::string& name, Engine::Vec3 pos, Engine::Quat rot,
                                            bool is_preload = false);
    static Engine::SceneObject* GetInst(const std::string& name, bool is_preload = false) {
        return Instantiate(name, Engine::Vec3(0), Engine::kNoRotation, is_preload);
    }
    static void Clear();
};

} // namespace Kavo::Common::Utils
