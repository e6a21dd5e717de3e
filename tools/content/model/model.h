#pragma once

#include "engine/core/json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Content {

using Engine::Json;

/// The materials: solid, solid and wholly unlit, see-through, blob shadow, and solid coloured by the model's
/// first palette.
inline const std::string kToon = "Toon", kFlat = "Flat", kSheer = "Sheer", kShadow = "Shadow",
                         kPalette = "Palette";

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    /// sRGB and opacity.
    glm::vec4 colour;
    glm::vec2 uv{0};
    float unlit = 0;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;
};

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    /// `matrix` must neither mirror nor shear.
    static Pose of(const glm::mat4& matrix);
    glm::mat4 matrix() const;
};

struct Node {
    glm::vec3 restScale() const { return hidden ? glm::vec3(0) : rest.scale; }

    std::string name;
    /// Index of an earlier node; -1 for the root.
    int parent = -1;
    Pose rest;
    /// Has a scale of 0 until a state shows it.
    bool hidden = false;
    /// All its solids, merged by material.
    std::map<std::string, Mesh> meshes;
    Json extras = Json::object();
};

/// What one node does in a state: a pose for each frame, at even steps from start to end.
struct Track {
    std::vector<Pose> poses;
    /// It is shown and hidden, so its scale jumps.
    bool switches = false;
};

/// A state of an animator, with its clip. The trigger of the same name leads to it.
struct State {
    std::string name;
    float seconds = 1;
    bool loops = true;
    /// The state that follows one that does not loop; empty to hold the last pose.
    std::string next;
    /// The node whose animator has it: the root, or that of a model placed in this one.
    int owner = 0;
    std::map<int, Track> tracks;
    Json events = Json::array();
};

/// A row of colours as a picture, of which solids pick one by its place.
struct Palette {
    std::string name;
    std::vector<glm::vec4> colours;
};

/// How a model is framed for its icon.
struct IconView {
    glm::vec3 centre;
    /// Width and height of the picture in world units.
    float span;
    /// Degrees about y.
    float turn;
};

/// What a recipe makes. Node 0 is the root.
struct Model {
    /// Index of the first node of that name, or none.
    std::optional<int> find(std::string_view name) const;
    const State* state(std::string_view name) const;
    /// Copies another model in under a node. It plays `playing`, or stands still when that is null.
    void embed(const Model& other, int parent, const Pose& pose, const State* playing);
    std::size_t triangles() const;

    std::vector<Node> nodes;
    /// An animator starts in the first of its states.
    std::vector<State> states;
    std::vector<Palette> palettes;
    std::optional<IconView> icon;
};

/// The model as a binary glTF file (docs/model-format.md).
std::string writeGlb(const Model& model);

} // namespace Content
