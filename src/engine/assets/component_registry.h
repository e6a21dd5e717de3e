#pragma once

#include "engine/core/json.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

struct ModelInstance;

/// The fields that a model gives one of its components. Valid only during the factory's call.
/// A missing field gives the fallback or an empty result; one of the wrong type, or a name that the model
/// lacks, throws, which is logged and leaves the component as far as it was filled in.
class ComponentFields {
public:
    ComponentFields(const Json& json, const ModelInstance& instance) : _json(&json), _instance(&instance) {}

    template <class T>
    T value(const char* key, T fallback) const {
        return _json->value(key, fallback);
    }
    int value(const char* key, int fallback) const;
    float value(const char* key, float fallback) const;
    Vec3 vector(const char* key, Vec3 fallback) const;
    Handle<SceneObject> node(const char* key) const;
    /// Builds a copy of a template node.
    Prefab prefab(const char* key) const;
    /// Shared by every copy of the model.
    MaterialPtr material(const char* key) const;
    std::vector<TexturePtr> textures(const char* key) const;
    /// A list of records.
    std::vector<ComponentFields> list(const char* key) const;

private:
    const Json* _json;
    const ModelInstance* _instance;
};

/// Makes the components that models name. A factory adds its component to the object, which is not yet awake.
namespace ComponentRegistry {

using Factory = std::function<void(SceneObject& object, const ComponentFields& fields)>;

/// Replaces an earlier factory of that name.
void add(std::string type, Factory factory);
/// Null for an unknown type.
const Factory* find(const std::string& type);

/// For a component that `fill` sets up from its fields.
template <class T>
void add(std::string type, void (*fill)(std::type_identity_t<T>& component, const ComponentFields& fields)) {
    add(std::move(type),
        [fill](SceneObject& object, const ComponentFields& fields) { fill(object.add<T>(), fields); });
}

/// For a component without fields.
template <class T>
void add(std::string type) {
    add(std::move(type), [](SceneObject& object, const ComponentFields&) { object.add<T>(); });
}

} // namespace ComponentRegistry
} // namespace Engine
