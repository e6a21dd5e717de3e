/*
 * Converts between matrices and poses, and answers questions about a model: its nodes and states
 * by name, and its number of triangles. embed() appends a second model's nodes and states, moving
 * their indices by the number of nodes already there.
 */
#include "tools/content/model/model.h"

#include <fmt/format.h>

namespace Content {

Pose Pose::of(const glm::mat4& matrix) {
    const glm::mat3 axes(matrix);
    const glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // An axis of scale 0 would divide by zero; this way it stays zero, and a matrix whose axes are
    // all zero comes out with no rotation.
    const glm::vec3 divisor = glm::max(scale, 1e-9f);
    const glm::mat3 turn(axes[0] / divisor.x, axes[1] / divisor.y, axes[2] / divisor.z);
    return {matrix[3], glm::normalize(glm::quat_cast(turn)), scale};
}

glm::mat4 Pose::matrix() const {
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

std::optional<int> Model::find(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? std::nullopt : std::optional(int(found - nodes.begin()));
}

// Finds only the root's own states, not those of embedded models. The pointer may go stale when
// states are added.
const State* Model::state(std::string_view name) const {
    const auto found =
        std::ranges::find_if(states, [&](const State& s) { return s.owner == 0 && s.name == name; });
    return found == states.end() ? nullptr : &*found;
}

void Model::embed(const Model& other, int parent, const Pose& pose, const State* playing) {
    const int root = int(nodes.size());
    for (Node node : other.nodes) {
        // A placed model is scenery: it cannot be tapped and fires no effects.
        if (node.extras.contains("particles") || !node.extras.value("active", true))
            node.meshes.clear();
        node.extras = node.extras.contains("order") ? Json{{"order", node.extras["order"]}} : Json::object();
        node.name = fmt::format("{}.{}", node.name, root);
        // The other root's -1 becomes root - 1 here, a wrong parent that is put right after the
        // loop.
        node.parent += root;
        nodes.push_back(std::move(node));
    }
    nodes[root].parent = parent;
    nodes[root].rest = pose;

    for (const State& state : other.states) {
        // The address decides, so `playing` must point into other.states. States owned by deeper
        // nodes are kept, each with its owner moved along.
        if (state.owner == 0 && &state != playing)
            continue;
        State& copy =
            states.emplace_back(State{fmt::format("{}.{}", state.name, root), state.seconds, state.loops});
        copy.owner = state.owner + root;
        for (const auto& [node, track] : state.tracks)
            copy.tracks[node + root] = track;
    }
    if (palettes.empty())
        palettes = other.palettes;
}

std::size_t Model::triangles() const {
    std::size_t count = 0;
    for (const Node& node : nodes)
        for (const auto& [material, mesh] : node.meshes)
            count += node.hidden || node.extras.contains("particles") ? 0 : mesh.indices.size() / 3;
    return count;
}

} // namespace Content
