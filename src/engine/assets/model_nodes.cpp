/*
 * Reads the nodes of a model with their placement, colliders, particles, animators and component
 * data, then settles which node is the root. Child and mesh indices are checked against their
 * lists as they are read, which is why the meshes must already be in the model. The shape of the
 * hierarchy can be judged only when all nodes are known, so requireTrees comes last. The recursion
 * that later builds the objects relies on that check to end.
 */
#include "engine/assets/model_readers.h"

namespace Engine::Glb {
namespace {

constexpr std::size_t kMaxNodes = 4096;
constexpr int kMaxDepth = 64;
/// Each particle is a copy of its shape.
constexpr std::size_t kMaxParticleShape = 4096;

ColliderShape readCollider(const Json& json) {
    using enum ColliderShape::Kind;
    const std::string shape = json.value("shape", "");
    require(shape == "sphere" || shape == "box" || shape == "capsule", "a collider's shape is unknown");
    return {.kind = shape == "sphere" ? Sphere
                    : shape == "box"  ? Box
                                      : Capsule,
            .center = numbers(list(json, "center"), Vec4(0)),
            .size = numbers(list(json, "size"), Vec4(1)),
            .radius = number(json, "radius", 0.5f),
            .height = number(json, "height", 1),
            .axis = integer(json, "axis", 1)};
}

ParticleSettings readParticles(const Json& json) {
    // Puts the two ends in order, so [5, 2] becomes 2 to 5. A missing end takes the fallback: [3]
    // with a fallback of 1 becomes 1 to 3.
    const auto range = [&](const char* key, float fallback) {
        const Vec2 ends = numbers(list(json, key), Vec4(fallback));
        return Vec2(std::min(ends.x, ends.y), std::max(ends.x, ends.y));
    };
    ParticleSettings settings{.burst = integer(json, "burst", 0),
                              .rate = number(json, "rate", 0),
                              .duration = number(json, "duration", 0),
                              .life = range("life", 1),
                              .speed = range("speed", 1),
                              .size = range("size", 1),
                              .spin = range("spin", 0),
                              .spread = number(json, "spread", 30),
                              .radius = number(json, "radius", 0),
                              .gravity = number(json, "gravity", 0),
                              .drag = number(json, "drag", 0)};
    for (const Json& entry : list(json, "colors")) {
        // A colour of three numbers gets an alpha of 1.
        const Vec4 color = numbers(entry, Vec4(1));
        settings.colors.push_back({color.r, color.g, color.b, color.a});
    }
    return settings;
}

void readPlace(const Json& json, ModelData::Node& node) {
    node.position = numbers(list(json, "translation"), Vec4(0));
    node.scale = numbers(list(json, "scale"), Vec4(1));
    const Vec4 turn = numbers(list(json, "rotation"), {0, 0, 0, 1});
    // The file stores x, y, z, w, but the constructor takes w first. Normalizing lets a rotation
    // of another length through as a pure turn.
    node.rotation = glm::normalize(Quat(turn.w, Vec3(turn)));
    if (!json.contains("matrix"))
        return;

    // A matrix replaces the position and scale read above. Its 16 cells are stored by columns, so
    // column 3 is cells 12 to 14, the translation; the fourth cell of each column is not used.
    const Json& cells = list(json, "matrix");
    const auto column = [&](int i) {
        return Vec3(numbers({cells.at(4 * i), cells.at(4 * i + 1), cells.at(4 * i + 2)}, Vec4(0)));
    };
    const glm::mat3 axes(column(0), column(1), column(2));
    node.position = column(3);
    // Lengths cannot show a mirroring, but a negative determinant does, and its sign goes to x.
    // With axes (-2,0,0), (0,3,0) and (0,0,4) the determinant is -24 and the scale (-2,3,4).
    // Dividing by that leaves a proper rotation, here none at all, as quat_cast needs.
    node.scale = {std::copysign(glm::length(axes[0]), glm::determinant(axes)), glm::length(axes[1]),
                  glm::length(axes[2])};
    // An axis of length zero has no direction to divide out, so the rotation read before stays.
    if (node.scale.x * node.scale.y * node.scale.z != 0)
        node.rotation = glm::normalize(glm::quat_cast(
            glm::mat3(axes[0] / node.scale.x, axes[1] / node.scale.y, axes[2] / node.scale.z)));
}

void readExtras(GlbFile& file, const Json& extras, ModelData::Node& node) {
    node.active = extras.value("active", true);
    node.isTemplate = extras.value("template", false);
    node.order = integer(extras, "order", 0);
    if (extras.contains("collider")) {
        node.collider = readCollider(extras["collider"]);
        node.isTrigger = extras["collider"].value("trigger", false);
    }
    if (extras.contains("particles"))
        node.particles = readParticles(record(extras, "particles"));
    if (extras.contains("animator"))
        node.animator = std::make_shared<AnimationGraph>(readAnimator(file, extras["animator"]));
    for (const Json& component : list(extras, "components")) {
        // addBehaviour converts the type to a string outside its try block, so a wrong one has to
        // be stopped here.
        require(component.contains("type") && component["type"].is_string(), "a component has no type");
        node.components.push_back(component);
    }
}

std::vector<std::size_t> readIndices(const Json& indices, std::size_t limit) {
    std::vector<std::size_t> result;
    for (const Json& value : indices)
        result.push_back(index(value, limit));
    return result;
}

void requireTrees(const ModelData& model) {
    std::vector<std::optional<std::size_t>> parents(model.nodes.size());
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        // The exchange records the parent and returns the former one, so a child listed twice
        // throws, even if the same node lists it both times.
        for (const std::size_t child : model.nodes[i].children)
            require(!std::exchange(parents[child], i), "a node has two parents");
    }
    // Climbs from every node towards its root. A node may have 63 others above it; the 64th
    // throws. A ring has no top, so the climb reaches the same limit instead of running for ever.
    for (std::optional<std::size_t> above : parents) {
        for (int depth = 0; above; above = parents[*above])
            require(++depth < kMaxDepth, "its nodes nest too deep, or in a ring");
    }
}

} // namespace

void readNodes(GlbFile& file, ModelData& model) {
    const Json& nodes = list(file.json(), "nodes");
    require(nodes.size() <= kMaxNodes, "it has too many nodes");
    for (const Json& json : nodes) {
        // This reference holds for one round only, as the next emplace_back may move the nodes.
        ModelData::Node& node = model.nodes.emplace_back();
        node.name = json.value("name", "");
        node.children = readIndices(list(json, "children"), nodes.size());
        readPlace(json, node);
        readExtras(file, record(json, "extras"), node);
        if (!json.contains("mesh"))
            continue;
        node.mesh = index(json["mesh"], model.meshes.size());
        // Charged for each node that uses the mesh, although the geometry is shared, because
        // addDrawables gives every such object a component per piece.
        for (const ModelData::Piece& piece : model.meshes[*node.mesh]) {
            const std::size_t size = std::max(piece.mesh->vertices().size(), piece.mesh->indices().size());
            require(!node.particles || size <= kMaxParticleShape, "a particle's shape is too large");
            file.spend(sizeof(ParticleEmitter) + size);
        }
    }

    // A file that names no scene uses the first.
    const Json& scene = file.entry("scenes", file.json().value("scene", Json(0U)));
    std::vector<std::size_t> roots = readIndices(list(scene, "nodes"), nodes.size());
    // A single root is used directly. Otherwise a new node gathers them: with 5 nodes and roots 0
    // and 3, the root is node 5 with those children. The index is taken before the push, when the
    // size is still that of the new node, and the others keep their numbers.
    model.root = roots.size() == 1 ? roots.front() : model.nodes.size();
    if (roots.size() != 1)
        model.nodes.push_back({.children = std::move(roots)});
    // The added node takes part, so with several roots, one that is also another node's child has
    // two parents and throws.
    requireTrees(model);
}

} // namespace Engine::Glb
