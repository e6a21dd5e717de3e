/*
 * Lets a model's JSON set up components by type name. Factories sit in one map for the whole
 * program; a factory gets a `ComponentFields`, which reads numbers through the `Glb` helpers and
 * resolves names of nodes, materials and images against the model instance being built. An unknown
 * name throws `ModelError`.
 */
#include "engine/assets/component_registry.h"

#include "engine/assets/glb_file.h"
#include "engine/assets/model.h"
#include "engine/assets/model_data.h"

namespace Engine {
namespace {

// Built on first use, so `add` also works from another file's static initialiser.
std::map<std::string, ComponentRegistry::Factory>& factories() {
    static std::map<std::string, ComponentRegistry::Factory> byType;
    return byType;
}

// Gives the position, not the node, because the same position indexes the instance's `objects`. Of
// several nodes with one name, the first wins.
std::size_t findNode(const ModelData& model, const std::string& name) {
    const auto found = std::ranges::find(model.nodes, name, &ModelData::Node::name);
    if (found == model.nodes.end())
        throw ModelError("there is no node " + name);
    return found - model.nodes.begin();
}

template <class T>
const T& findNamed(const std::map<std::string, T>& things, const std::string& name) {
    if (!things.contains(name))
        throw ModelError("there is no material or image " + name);
    return things.at(name);
}

} // namespace

int ComponentFields::value(const char* key, int fallback) const {
    return Glb::integer(*_json, key, fallback);
}

float ComponentFields::value(const char* key, float fallback) const {
    return Glb::number(*_json, key, fallback);
}

Vec3 ComponentFields::vector(const char* key, Vec3 fallback) const {
    // A missing list is empty and leaves the fallback whole; a short one replaces only its leading
    // parts, so [5] over (1, 1, 1) gives (5, 1, 1).
    return Glb::numbers(Glb::list(*_json, key), {fallback, 0});
}

Handle<SceneObject> ComponentFields::node(const char* key) const {
    const std::string name = _json->value(key, "");
    return name.empty() ? nullptr : _instance->objects[findNode(*_instance->model, name)];
}

Prefab ComponentFields::prefab(const char* key) const {
    const std::string name = _json->value(key, "");
    if (name.empty())
        return {};
    // The name is looked up now, so a bad one throws during the factory's call and not at the
    // first build. The closure captures no `this`, since these fields are gone by the time it
    // runs.
    return [model = _instance->model, node = findNode(*_instance->model, name),
            name](SceneObject& parent) -> SceneObject& {
        return ModelInstance::build(model, node, name, parent);
    };
}

MaterialPtr ComponentFields::material(const char* key) const {
    // Unlike in `node`, an empty string is not taken as absent: it is looked up and throws if no
    // material has that name.
    return _json->contains(key) ? findNamed(_instance->model->materials, _json->at(key)) : nullptr;
}

std::vector<TexturePtr> ComponentFields::textures(const char* key) const {
    std::vector<TexturePtr> textures;
    for (const Json& name : Glb::list(*_json, key))
        textures.push_back(findNamed(_instance->model->images, name));
    return textures;
}

std::vector<ComponentFields> ComponentFields::list(const char* key) const {
    std::vector<ComponentFields> records;
    for (const Json& record : Glb::list(*_json, key))
        records.emplace_back(record, *_instance);
    return records;
}

void ComponentRegistry::add(std::string type, Factory factory) {
    factories().insert_or_assign(std::move(type), std::move(factory));
}

const ComponentRegistry::Factory* ComponentRegistry::find(const std::string& type) {
    const auto found = factories().find(type);
    // The pointer survives later additions, because a map does not move its elements, but
    // replacing that type changes the factory behind it.
    return found != factories().end() ? &found->second : nullptr;
}

} // namespace Engine
