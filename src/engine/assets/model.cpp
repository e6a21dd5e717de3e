/*
 * Turns the bytes of a model into shared, read-only data and builds scene objects from it. Parsing
 * reads the meshes before the nodes and reports failures as ModelError. Building takes two passes
 * over a ModelInstance: buildTree makes the objects and records a handle for each node it visits,
 * then addBehaviour adds animators and registered components, which are given those handles. The
 * instance shares ownership of the data, so building does not depend on the Model that started it.
 */
#include "engine/assets/model.h"

#include "engine/animation/animator.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/model_readers.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

void addDrawables(const ModelData& model, const ModelData::Node& node, SceneObject& object) {
    const auto addEmitter = [&]() -> ParticleEmitter& {
        auto& emitter = object.add<ParticleEmitter>();
        emitter.settings = *node.particles;
        emitter.sortingOrder = node.order;
        return emitter;
    };
    if (!node.mesh) {
        if (node.particles)
            addEmitter();
        return;
    }
    // One object may carry several drawables: a mesh of three pieces gives three MeshDrawables, or
    // three emitters with one piece each.
    for (const ModelData::Piece& piece : model.meshes[*node.mesh]) {
        const auto fill = [&](auto& drawable) {
            drawable.mesh = piece.mesh;
            drawable.sortingOrder = node.order;
            drawable.setSharedMaterial(piece.material);
        };
        node.particles ? fill(addEmitter()) : fill(object.add<MeshDrawable>());
    }
}

void buildTree(ModelInstance& instance, std::size_t index, SceneObject& object) {
    const ModelData& model = *instance.model;
    const ModelData::Node& node = model.nodes[index];
    instance.objects[index] = object;
    object.setActive(node.active);
    object.transform().setLocalPosition(node.position);
    object.transform().setLocalRotation(node.rotation);
    object.transform().setLocalScale(node.scale);
    addDrawables(model, node, object);
    if (node.collider) {
        auto& collider = object.add<Collider>();
        collider.shape = *node.collider;
        collider.isTrigger = node.isTrigger;
    }
    // The test is made on children alone, so a template is left out of its parent's copy, with all
    // below it, yet can be built when it is the starting node.
    for (const std::size_t child : node.children) {
        if (!model.nodes[child].isTemplate)
            buildTree(instance, child, object.createChild(model.nodes[child].name));
    }
}

/// These refer to other nodes, so they come when the whole tree stands.
void addBehaviour(const ModelInstance& instance, const ModelData::Node& node, SceneObject& object) {
    if (node.animator) {
        auto& animator = object.add<Animator>();
        animator.setNodes(instance.objects);
        animator.setGraph(node.animator);
    }
    for (const Json& component : node.components) {
        const std::string type = component["type"];
        // One component that fails is logged and the loop goes on, so the copy still gets its
        // other components.
        try {
            const ComponentRegistry::Factory* factory = ComponentRegistry::find(type);
            Glb::require(factory != nullptr, "there is no such type");
            (*factory)(object, ComponentFields(component, instance));
        } catch (const std::exception& error) {
            Log::error(fmt::format("The component {} of the model {}: {}", type, instance.model->name,
                                   error.what()));
        }
    }
}

} // namespace

SceneObject& ModelInstance::build(std::shared_ptr<const ModelData> model, std::size_t node,
                                  const std::string& name, SceneObject& parent) {
    ModelInstance instance{std::move(model)};
    const std::vector<ModelData::Node>& nodes = instance.model->nodes;
    instance.objects.resize(nodes.size());
    return parent.createChild(name + "(Clone)", [&](SceneObject& root) {
        buildTree(instance, node, root);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (instance.objects[i])
                addBehaviour(instance, nodes[i], *instance.objects[i]);
        }
    });
}

ModelPtr Model::parse(std::span<const std::uint8_t> glb, std::string name) {
    const auto data = std::make_shared<ModelData>();
    data->name = std::move(name);
    try {
        GlbFile file(glb);
        Glb::readMeshes(file, *data);
        // Comes second because a node's mesh index is checked against model.meshes, and the sizes
        // of the pieces are read from there.
        Glb::readNodes(file, *data);
    } catch (const std::exception& error) {
        // JSON errors and the readers' own complaints come out alike, so Resources::model has one
        // type to catch.
        throw ModelError(fmt::format("The model {} cannot be used: {}", data->name, error.what()));
    }
    return std::make_shared<Model>(data);
}

const std::string& Model::name() const {
    return _data->name;
}

SceneObject& Model::instantiate(SceneObject* parent) const {
    // The root may be a nameless node that readNodes added above several roots, so the copy is
    // named after the model.
    return ModelInstance::build(_data, _data->root, _data->name, parent ? *parent : World::top());
}

} // namespace Engine
