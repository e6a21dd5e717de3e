#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/core/json.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"

#include <map>

namespace Engine {

/// A model as it was read and checked: every index in it is in range, and its nodes form trees.
struct ModelData {
    struct Piece {
        MeshPtr mesh;
        MaterialPtr material;
    };

    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::vector<std::size_t> children;
        std::optional<std::size_t> mesh;

        bool active = true;
        bool isTemplate = false;
        int order = 0;
        std::optional<ColliderShape> collider;
        bool isTrigger = false;
        std::optional<ParticleSettings> particles;
        AnimationGraphPtr animator;
        std::vector<Json> components;
    };

    std::string name;
    std::vector<Node> nodes;
    std::size_t root = 0;
    std::vector<std::vector<Piece>> meshes;
    std::map<std::string, MaterialPtr> materials;
    std::map<std::string, TexturePtr> images;
};

/// One copy of a model, or of a template in it, while it is being built.
struct ModelInstance {
    /// Builds the node and all below it as "<name>(Clone)".
    static SceneObject& build(std::shared_ptr<const ModelData> model, std::size_t node,
                              const std::string& name, SceneObject& parent);

    std::shared_ptr<const ModelData> model;
    /// By node; empty for those that are not part of this copy.
    std::vector<Handle<SceneObject>> objects;
};

} // namespace Engine
