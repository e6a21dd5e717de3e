#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fills a scene: its top objects are the children of `root`. Nothing in it wakes until this returns.
using SceneBuilder = std::function<void(SceneObject& root)>;

/// The loaded scenes, which lie on top of each other.
class World {
public:
    /// Makes a built-in scene known by name.
    static void define(const std::string& scene, SceneBuilder builder);
    static bool isDefined(const std::string& scene);

    /// Builds and wakes the scene at once. An unknown name throws.
    static void load(const std::string& scene);
    static void load(const std::string& scene, const SceneBuilder& builder);
    /// Destroys the scene's objects at once. False when it was not loaded.
    static bool unload(const std::string& scene);
    /// Destroys everything, the lasting objects too, and frees it. Call it between frames.
    static void clear();

    static bool isLoaded(const std::string& scene);
    /// Oldest first.
    static std::vector<std::string> loadedScenes();

    /// The hidden parent of the newest scene's top objects: where a new object goes that has no other home.
    static SceneObject& top();
    /// The same for objects that belong to no scene and last through every scene change.
    static SceneObject& lasting();
    /// The hidden parents of all top objects: `lasting()`, then each scene's, oldest first.
    static std::vector<SceneObject*> roots();

    /// An active object, by a path from the top such as "/GameRoot/DomeRoot"; without the leading slash
    /// the path may begin at any depth. Null when there is none.
    static SceneObject* find(std::string_view path);

    /// The first component that is a `T`, active or not, or null.
    template <class T>
    static T* findComponent() {
        for (const SceneObject* root : roots()) {
            if (T* found = root->getInChildren<T>())
                return found;
        }
        return nullptr;
    }
};

} // namespace Engine
