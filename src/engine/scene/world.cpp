/*
 * Holds the loaded scenes as a list of hidden root objects, oldest first, and one more root, made
 * on first use, for objects that outlast scene changes. Loading builds and wakes a root, unloading
 * takes it off the list and destroys it, and lookups walk the roots. A scene may be loaded twice;
 * unload() then takes the older one.
 */
#include "engine/scene/world.h"

#include "engine/scene/reaper.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, SceneBuilder> builders;
/// Each scene is its hidden root, which bears its name. Never destroyed, so that the tree stays reachable.
auto& scenes = *new std::vector<SceneObject*>;
SceneObject* lastingRoot = nullptr;

} // namespace

void World::define(const std::string& scene, SceneBuilder builder) {
    builders[scene] = std::move(builder);
}

bool World::isDefined(const std::string& scene) {
    return builders.contains(scene);
}

void World::load(const std::string& scene) {
    if (!isDefined(scene))
        throw std::invalid_argument("there is no scene " + scene);
    load(scene, builders[scene]);
}

void World::load(const std::string& scene, const SceneBuilder& builder) {
    // The root is listed before it is built, so top() already returns it while the builder runs.
    scenes.emplace_back(new SceneObject(scene))->buildAndWake(builder);
}

bool World::unload(const std::string& scene) {
    const auto found = std::ranges::find(scenes, scene, &SceneObject::name);
    if (found == scenes.end())
        return false;
    SceneObject& root = **found;
    // Taken off the list first, so that code run by the destruction no longer finds the scene and
    // may change the list itself.
    scenes.erase(found);
    root.destroyNow();
    return true;
}

void World::clear() {
    while (!scenes.empty())
        unload(scenes.back()->name());
    // A last hook may ask for a lasting object again.
    while (SceneObject* root = std::exchange(lastingRoot, nullptr))
        root->destroyNow();
    Reaper::sweep();
}

bool World::isLoaded(const std::string& scene) {
    return std::ranges::find(scenes, scene, &SceneObject::name) != scenes.end();
}

std::vector<std::string> World::loadedScenes() {
    std::vector<std::string> names;
    for (const SceneObject* root : scenes)
        names.push_back(root->name());
    return names;
}

SceneObject& World::top() {
    return scenes.empty() ? lasting() : *scenes.back();
}

SceneObject& World::lasting() {
    if (!lastingRoot) {
        lastingRoot = new SceneObject("");
        lastingRoot->buildAndWake([](SceneObject&) {});
    }
    return *lastingRoot;
}

std::vector<SceneObject*> World::roots() {
    std::vector<SceneObject*> all{&lasting()};
    all.insert(all.end(), scenes.begin(), scenes.end());
    return all;
}

SceneObject* World::find(std::string_view path) {
    SceneObject* found = nullptr;
    const auto lookUnder = [&](const SceneObject& object, std::string_view rest) {
        SceneObject* match = found ? nullptr : object.find(rest);
        // An inactive match is passed over, so that an active object with the same path under a
        // later start can still be found.
        if (match && match->activeInHierarchy())
            found = match;
    };
    for (SceneObject* root : roots()) {
        // With the slash, the path is tried from each root only; without it, from every object
        // visited.
        if (path.starts_with('/'))
            lookUnder(*root, path.substr(1));
        else
            root->visit([&](SceneObject& object) { lookUnder(object, path); });
    }
    return found;
}

} // namespace Engine
