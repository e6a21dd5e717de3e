/*
 * Builds a small glTF model in memory and packs it into one binary file. The constructor parses
 * the JSON, then appends each block of data to `binary` and records where it lies. The order of
 * those blocks is fixed by the view numbers that the accessors and the image use. glb() measures
 * both members when called, so changes made before it are packed too.
 */
#include "tests/support/sample_model.h"

#include "engine/render/bitmap.h"

namespace Testing {

using namespace Engine;

namespace {

// Copies the values as they lie in memory, which gives glTF's little-endian order on a
// little-endian machine.
template <class T>
void append(Bytes& bytes, const std::vector<T>& values) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
    bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
}

// Target's matrix is stored by columns: a quarter turn about z, a scale of 2 and a move to (3, 0,
// 0).
constexpr const char* kJson = R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Root", "children": [1, 2, 3], "extras": {"animator": {
      "states": [{"name": "Idle", "loop": true}, {"name": "Hop", "clip": "hop", "next": "Idle"}],
      "transitions": [{"trigger": "Tap", "to": "Hop", "blend": 0}]}}},
    {"name": "Body", "mesh": 0, "translation": [1, 0, 0], "rotation": [0, 0, 0, 1]},
    {"name": "Target", "matrix": [0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 1],
     "extras": {"collider": {"shape": "capsule", "radius": 0.5, "height": 4, "axis": 1}}},
    {"name": "Puff", "mesh": 0, "extras": {"template": true, "particles": {"rate": 60, "life": [1, 2], "colors": [[1, 1, 0]]}}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 2}, "indices": 1, "material": 0}]}],
  "materials": [{"name": "Skin", "extras": {"kind": "unlit"},
                 "pbrMetallicRoughness": {"baseColorFactor": [0.214, 1, 1, 1], "baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}], "images": [{"name": "Magenta", "bufferView": 5}],
  "animations": [{"name": "hop", "samplers": [{"input": 3, "output": 4}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                  "extras": {"events": [{"time": 0.5, "name": "Kick", "value": 13}]}}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"},
    {"bufferView": 2, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC3"},
    {"bufferView": 3, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 4, "componentType": 5126, "count": 2, "type": "VEC3"}]})";

} // namespace

SampleModel::SampleModel() : json(Json::parse(kJson)) {
    const auto addView = [&](const auto& values) {
        const std::size_t offset = binary.size();
        append(binary, values);
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", binary.size() - offset}});
    };
    // The first five views take 48, 12, 16, 8 and 24 bytes, so each starts on a multiple of four,
    // and the PNG follows at 108.
    addView(std::vector<float>{-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0});
    addView(std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3});
    // Yellow vertices times the magenta texture leave red: (1, 1, 0) * (1, 0, 1) = (1, 0, 0).
    addView(std::vector<Pixel>(4, {255, 255, 0, 0}));
    addView(std::vector<float>{0, 1});
    addView(std::vector<float>{1, 0, 0, 1, 2, 0});
    addView(Bitmap(2, 2, {255, 0, 255, 255}).encodePng());
    // The colours are read as three bytes but stored as four, so the stride skips the alpha.
    json["bufferViews"][2]["byteStride"] = 4;
    binary.resize((binary.size() + 3) / 4 * 4);
    json["buffers"].push_back({{"byteLength", binary.size()}});
}

Bytes SampleModel::glb() const {
    std::string text = json.dump();
    // Padded with spaces, which keep the text valid JSON, and before its size is taken.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const std::uint32_t textSize = text.size();
    const std::uint32_t binarySize = binary.size();
    Bytes file;
    // The 28 is a file header of 12 bytes and two chunk headers of 8, so 1000 bytes of text and
    // 200 of data make 1228.
    append<std::uint32_t>(file, {0x46546C67, 2, 28 + textSize + binarySize, textSize, 0x4E4F534A});
    file.insert(file.end(), text.begin(), text.end());
    append<std::uint32_t>(file, {binarySize, 0x004E4942});
    append(file, binary);
    return file;
}

} // namespace Testing
