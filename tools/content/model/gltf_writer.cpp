/*
 * Turns a Model into the bytes of a binary glTF file. The constructor of Writer does the whole
 * conversion: each palette becomes a picture and a texture, each node a glTF node with its meshes,
 * and each state with tracks an animation; bytes() then only serialises the result. Binary data
 * goes through addView() into one shared buffer, and addAccessor() describes the numbers in it.
 * Parts refer to each other by index, so the lists in _gltf only grow, and nodes must be added in
 * the model's order.
 */
#include "tools/content/model/model.h"

#include "engine/render/bitmap.h"

#include <sstream>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace Content {
namespace {

tinygltf::Value toValue(const Json& json) {
    if (json.is_object()) {
        tinygltf::Value::Object object;
        for (const auto& [key, value] : json.items())
            object[key] = toValue(value);
        return tinygltf::Value(object);
    }
    if (json.is_array()) {
        tinygltf::Value::Array array;
        std::ranges::transform(json, std::back_inserter(array), toValue);
        return tinygltf::Value(array);
    }
    if (json.is_string())
        return tinygltf::Value(json.get<std::string>());
    if (json.is_boolean())
        return tinygltf::Value(json.get<bool>());
    return json.is_number_integer() ? tinygltf::Value(json.get<int>()) : tinygltf::Value(json.get<double>());
}

template <class Vector>
std::vector<double> numbers(const Vector& vector) {
    return {glm::value_ptr(vector), glm::value_ptr(vector) + Vector::length()};
}

/// In glTF's order.
glm::vec4 xyzw(const glm::quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// The frames that cannot be told from the keys on either side of them.
template <class Vector>
std::vector<std::size_t> keyFrames(const std::vector<Vector>& values, bool steps) {
    constexpr float kTolerance = 6e-4f;
    // Greedy: the line from the last key is stretched frame by frame until a frame inside it
    // strays, and then the frame before the end becomes the next key. For x values 0, 1, 2, 2, 2
    // the line from frame 0 to 3 misses frame 1 (.67 instead of 1), so the keys are 0, 2 and 4.
    std::vector<std::size_t> keys = {0};
    const auto straightUpTo = [&](std::size_t end) {
        for (std::size_t start = keys.back(), i = start + 1; i < end; ++i) {
            // With steps a value holds until the next key, so frames are compared with the start
            // alone: 1, 1, 0, 0 keeps frames 0, 2 and 3.
            const float share = steps ? 0 : float(i - start) / float(end - start);
            if (glm::distance(values[i], glm::mix(values[start], values[end], share)) > kTolerance)
                return false;
        }
        return true;
    };
    for (std::size_t end = 2; end < values.size(); ++end)
        if (!straightUpTo(end))
            keys.push_back(end - 1);
    // The last frame is a key in any case, so a clip keeps its full length. The loop adds end - 1
    // at most, so with two or more values it is not there yet.
    keys.push_back(values.size() - 1);
    return keys;
}

class Writer {
public:
    explicit Writer(const Model& model) : _model(model) {
        _gltf.asset.version = "2.0";
        _gltf.buffers.emplace_back();
        _gltf.scenes.emplace_back().nodes = {0};
        _gltf.defaultScene = 0;
        for (const Palette& palette : model.palettes)
            addPalette(palette);
        for (std::size_t i = 0; i < model.nodes.size(); ++i)
            addNode(int(i));
        // describe() leaves out the clip of a state without tracks by the same test, so no state
        // names an animation that was not written.
        for (const State& state : model.states)
            if (!state.tracks.empty())
                addClip(state);
    }

    std::string bytes() {
        std::ostringstream out;
        tinygltf::TinyGLTF writer;
        writer.SetImageWriter(nullptr, nullptr); // The pictures are in the buffer already.
        if (!writer.WriteGltfSceneToStream(&_gltf, out, false, true))
            throw std::runtime_error("cannot write the model " + _model.nodes[0].name);
        return std::move(out).str();
    }

private:
    int addView(std::span<const std::byte> bytes, int target) {
        std::vector<unsigned char>& data = _gltf.buffers[0].data;
        tinygltf::BufferView& view = _gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        view.target = target;
        // Padding to a multiple of four keeps the next view aligned for floats: 6 bytes take up (6
        // + 3) / 4 * 4 = 8, while byteLength stays 6. Growing may move the data, so the pointer
        // for the copy is taken afterwards.
        data.resize(data.size() + (bytes.size() + 3) / 4 * 4);
        std::memcpy(&data[view.byteOffset], bytes.data(), bytes.size());
        return int(_gltf.bufferViews.size()) - 1;
    }

    /// An accessor of `pick` applied to each of `items`.
    template <class Item, class Pick>
    int addAccessor(const std::vector<Item>& items, Pick pick, int target = 0) {
        using Vector = std::remove_cvref_t<std::invoke_result_t<Pick, const Item&>>;
        using Number = typename Vector::value_type;
        std::vector<Vector> values(items.size());
        std::ranges::transform(items, values.begin(), pick);
        tinygltf::Accessor accessor;
        accessor.bufferView = addView(std::as_bytes(std::span(values)), target);
        accessor.count = values.size();
        // For two to four numbers tinygltf's type code is the count itself, but a scalar has a
        // code of its own.
        accessor.type = Vector::length() == 1 ? TINYGLTF_TYPE_SCALAR : Vector::length();
        accessor.componentType = std::is_same_v<Number, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                                 : sizeof(Number) == 2         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                               : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        // Of the types used here only the colours are u16vec4: a reader maps their 65535 to 1,
        // whereas 16-bit indices must stay whole numbers.
        accessor.normalized = std::is_same_v<Vector, glm::u16vec4>;
        // glTF demands bounds for positions and key times; all float data gets them here. Each
        // component is searched on its own, so of the two vectors found only component i counts.
        for (int i = 0; i < Vector::length() && std::is_same_v<Number, float>; ++i) {
            const auto [low, high] = std::ranges::minmax(values, {}, [i](const Vector& v) { return v[i]; });
            accessor.minValues.push_back(low[i]);
            accessor.maxValues.push_back(high[i]);
        }
        _gltf.accessors.push_back(std::move(accessor));
        return int(_gltf.accessors.size()) - 1;
    }

    void addPalette(const Palette& palette) {
        Engine::Bitmap picture(int(palette.colours.size()), 1);
        std::ranges::transform(palette.colours, picture.pixels().begin(), [](glm::vec4 colour) {
            const glm::u8vec4 bytes(glm::round(colour * 255.f));
            return Engine::Pixel{bytes.r, bytes.g, bytes.b, bytes.a};
        });
        const std::vector<std::uint8_t> png = picture.encodePng();
        tinygltf::Image& image = _gltf.images.emplace_back();
        image.name = palette.name;
        image.mimeType = "image/png";
        image.bufferView = addView(std::as_bytes(std::span(png)), 0);
        // Each palette adds one image and one texture, so texture 0 is the first palette, which
        // material() relies on.
        _gltf.textures.emplace_back().source = int(_gltf.images.size()) - 1;
    }

    int material(const std::string& name) {
        const auto known = std::ranges::find(_gltf.materials, name, &tinygltf::Material::name);
        if (known != _gltf.materials.end())
            return int(known - _gltf.materials.begin());
        tinygltf::Material& added = _gltf.materials.emplace_back();
        added.name = name;
        // glTF's default is 1, which would make everything metal.
        added.pbrMetallicRoughness.metallicFactor = 0;
        if (name == kPalette)
            added.pbrMetallicRoughness.baseColorTexture.index = 0;
        // The default mode is opaque and would ignore the opacity in the vertex colours.
        if (name == kSheer || name == kShadow)
            added.alphaMode = "BLEND";
        if (name == kFlat || name == kSheer || name == kShadow)
            added.extras = toValue({{"kind", name == kShadow ? "blob" : "unlit"}});
        return int(_gltf.materials.size()) - 1;
    }

    tinygltf::Primitive primitive(const std::string& materialName, const Mesh& mesh) {
        tinygltf::Primitive result;
        const auto attribute = [&](const char* name, auto pick) {
            result.attributes[name] = addAccessor(mesh.vertices, pick, TINYGLTF_TARGET_ARRAY_BUFFER);
        };
        attribute("POSITION", &Vertex::position);
        // glTF takes vertex colours as linear, so a channel of .5 becomes about .214 and is stored
        // as 14027. Opacity is not converted: .5 is stored as 32768.
        attribute("COLOR_0", [](const Vertex& v) {
            return glm::u16vec4(
                glm::round(glm::convertSRGBToLinear(glm::clamp(v.colour, 0.f, 1.f)) * 65535.f));
        });
        if (materialName == kToon || materialName == kPalette) {
            attribute("NORMAL", &Vertex::normal);
            attribute("_UNLIT", [](const Vertex& v) { return glm::vec1(v.unlit); });
        }
        if (materialName == kShadow || materialName == kPalette)
            attribute("TEXCOORD_0", &Vertex::uv);
        constexpr int kIndices = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        // glTF does not allow the highest value of an index type, which restarts a primitive.
        // Below 65535 vertices the highest index is 65533, so 16 bits are enough.
        result.indices = mesh.vertices.size() < 65535
                             ? addAccessor(
                                   mesh.indices, [](unsigned i) { return glm::u16vec1(i); }, kIndices)
                             : addAccessor(
                                   mesh.indices, [](unsigned i) { return glm::uvec1(i); }, kIndices);
        result.material = material(materialName);
        result.mode = TINYGLTF_MODE_TRIANGLES;
        return result;
    }

    // Must be called in the order of the model's nodes: the new node then has the same index in
    // both lists, which children and the channels of clips rely on, and its parent is there
    // already.
    void addNode(int index) {
        const Node& node = _model.nodes[index];
        tinygltf::Node& added = _gltf.nodes.emplace_back();
        added.name = node.name;
        added.translation = numbers(node.rest.position);
        added.rotation = numbers(xyzw(node.rest.rotation));
        added.scale = numbers(node.restScale());
        if (node.parent >= 0)
            _gltf.nodes[node.parent].children.push_back(index);
        if (!node.meshes.empty()) {
            added.mesh = int(_gltf.meshes.size());
            tinygltf::Mesh& mesh = _gltf.meshes.emplace_back();
            for (const auto& [materialName, part] : node.meshes) {
                // It looks the same, and is drawn in half the time.
                const bool flat =
                    materialName == kToon &&
                    std::ranges::all_of(part.vertices, [](const Vertex& v) { return v.unlit != 0; });
                // As Flat the part also loses its normals and _UNLIT, which primitive() writes for
                // Toon and Palette alone.
                mesh.primitives.push_back(primitive(flat ? kFlat : materialName, part));
            }
        }
        Json extras = node.extras;
        // Indexing creates "animator", so a node that owns no state gets none from here. The
        // states keep their order, as the animator starts in the first.
        for (const State& state : _model.states)
            if (state.owner == index)
                describe(state, extras["animator"]);
        if (!extras.empty())
            added.extras = toValue(extras);
    }

    static void describe(const State& state, Json& animator) {
        Json& entry = animator["states"].emplace_back(Json{{"name", state.name}, {"loop", state.loops}});
        if (!state.tracks.empty())
            entry["clip"] = state.name;
        if (!state.next.empty())
            entry["next"] = state.next;
        animator["transitions"].push_back({{"trigger", state.name}, {"to", state.name}});
    }

    void addClip(const State& state) {
        tinygltf::Animation& clip = _gltf.animations.emplace_back();
        clip.name = state.name;
        if (!state.events.empty())
            clip.extras = toValue({{"events", state.events}});
        for (const auto& [node, track] : state.tracks) {
            std::vector<glm::vec3> positions, scales;
            std::vector<glm::vec4> rotations;
            for (const Pose& pose : track.poses) {
                // A rotation and its negative are the same turn, but keyFrames() compares the bare
                // numbers, so a change of sign between frames would look like a jump and cost
                // keys.
                const glm::vec4 rotation = xyzw(glm::normalize(pose.rotation));
                // Of a rotation's two spellings, the one next to the frame before.
                rotations.push_back(
                    !rotations.empty() && glm::dot(rotation, rotations.back()) < 0 ? -rotation : rotation);
                positions.push_back(pose.position);
                scales.push_back(pose.scale);
            }
            const Node& moved = _model.nodes[node];
            // For the first node of a clip this channel is written even if it stays at rest; the
            // channels after it are dropped in that case.
            addChannel(state, node, "translation", positions, moved.rest.position, false);
            addChannel(state, node, "rotation", rotations, xyzw(moved.rest.rotation), false);
            addChannel(state, node, "scale", scales, moved.restScale(), track.switches);
        }
    }

    template <class Vector>
    void addChannel(const State& state, int node, const char* path, const std::vector<Vector>& values,
                    Vector rest, bool steps) {
        tinygltf::Animation& clip = _gltf.animations.back();
        // A clip needs one channel to have a length.
        if (!clip.channels.empty() &&
            std::ranges::all_of(values, [&](Vector v) { return glm::distance(v, rest) < 1e-5f; }))
            return;
        const std::vector<std::size_t> keys = keyFrames(values, steps);
        tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
        channel.sampler = int(clip.samplers.size());
        channel.target_node = node;
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = clip.samplers.emplace_back();
        sampler.interpolation = steps ? "STEP" : "LINEAR";
        // Frames are spread evenly from 0 to the state's length, which takes at least two of them:
        // of 5 frames over 2 seconds, frame 3 falls at 2 * 3 / 4 = 1.5.
        sampler.input = addAccessor(keys, [&](std::size_t key) {
            return glm::vec1(state.seconds * (float(key) / float(values.size() - 1)));
        });
        sampler.output = addAccessor(keys, [&](std::size_t key) { return values[key]; });
    }

    const Model& _model;
    tinygltf::Model _gltf;
};

} // namespace

std::string writeGlb(const Model& model) {
    return Writer(model).bytes();
}

} // namespace Content
