#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace Engine {

struct ModelData;
class Model;
using ModelPtr = std::shared_ptr<const Model>;

struct ModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A parsed .glb file (docs/model-format.md), from which objects are built. Its copies share meshes and
/// materials, and may outlive it.
class Model {
public:
    /// Throws ModelError for anything but a sound model. Touches no scene, so any thread may call it.
    static ModelPtr parse(std::span<const std::uint8_t> glb, std::string name);

    explicit Model(std::shared_ptr<const ModelData> data) : _data(std::move(data)) {}

    const std::string& name() const;

    /// Builds "<name>(Clone)" under a parent, or at the top of the newest scene. Its components wake when
    /// all of them are in place.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;

private:
    std::shared_ptr<const ModelData> _data;
};

} // namespace Engine
