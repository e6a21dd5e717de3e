/*
 * Reads the images, materials and meshes of a model, in that order, because each stage refers to
 * the one before by its position in the file. Images and materials are kept twice: in local
 * vectors for those positions, and in the model's maps for lookup by name. Each mesh becomes a
 * list of pieces, one per primitive, each with its geometry and a shared material. Decoded pixels
 * and vertices are charged to the file's budget, and unsound data throws.
 */
#include "engine/assets/model_readers.h"

#include <glm/gtc/color_space.hpp>
#include <numeric>

namespace Engine::Glb {
namespace {

// The glTF number for a plain triangle list, which is also what a primitive without a mode means.
constexpr int kTriangles = 4;

// Alpha passes through unconverted. The clamp keeps the result within 0 to 1, which the conversion
// to bytes in readPrimitive relies on.
Vec4 toSrgb(Vec4 linear) {
    return glm::convertLinearToSRGB(glm::clamp(linear, 0.f, 1.f), 2.4f);
}

TexturePtr readImage(GlbFile& file, const Json& image) {
    TexturePtr texture = Texture::decode(file.view(image.at("bufferView")));
    require(texture != nullptr, "an image is damaged");
    // The charge is for the decoded pixels, which can take far more room than the compressed
    // image.
    file.spend(texture->bitmap().pixels().size_bytes());
    return texture;
}

Material readMaterial(const GlbFile& file, const Json& json, const std::vector<TexturePtr>& images) {
    static const std::map<std::string, Shading> kKinds{{"toon", Shading::Toon},
                                                       {"unlit", Shading::Unlit},
                                                       {"blob", Shading::Blob},
                                                       {"glass", Shading::Glass}};
    // A material without a kind is "toon", while an unknown kind throws.
    const auto kind = kKinds.find(record(json, "extras").value("kind", "toon"));
    require(kind != kKinds.end(), "a material's kind is unknown");

    const Json& surface = record(json, "pbrMetallicRoughness");
    const Vec4 color = toSrgb(numbers(list(surface, "baseColorFactor"), Vec4(1)));
    Material material{.shading = kind->second,
                      .color{color.r, color.g, color.b, color.a},
                      .blended = json.value("alphaMode", "") == "BLEND",
                      .doubleSided = json.value("doubleSided", false)};
    if (surface.contains("baseColorTexture")) {
        // The reference takes two steps: a texture index of 2 leads to textures[2], and its source
        // of 0 leads to images[0].
        const Json& texture = file.entry("textures", surface["baseColorTexture"].at("index"));
        material.texture = images[index(texture.at("source"), images.size())];
    }
    return material;
}

MeshPtr readPrimitive(GlbFile& file, const Json& primitive) {
    require(integer(primitive, "mode", kTriangles) == kTriangles, "a mesh is not made of triangles");
    const Json& attributes = primitive.at("attributes");
    std::vector<Vertex> vertices;
    for (const Vec4& position : file.read(attributes.at("POSITION")))
        vertices.push_back({position});
    file.spend(vertices.size() * sizeof(Vertex));

    // Runs one assignment over all vertices for an optional attribute; if it is missing, the
    // vertices keep their defaults. The lengths must match, since values and vertices are walked
    // with the same index.
    const auto fill = [&](const char* attribute, auto assign) {
        if (!attributes.contains(attribute))
            return;
        // The fill gives a colour of three components an alpha of 1, so it comes out opaque.
        const std::vector<Vec4> values = file.read(attributes[attribute], {0, 0, 0, 1});
        require(values.size() == vertices.size(), "a mesh's attributes differ in length");
        for (std::size_t i = 0; i < values.size(); ++i)
            assign(vertices[i], values[i]);
    };
    fill("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = value; });
    fill("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
    fill("_UNLIT", [](Vertex& vertex, Vec4 value) { vertex.unlit = clamp01(value.x); });
    fill("COLOR_0", [](Vertex& vertex, Vec4 value) {
        // Adding 0.5 makes the cut to a whole number round to the nearest: a linear 0.5 is about
        // 0.735 in sRGB, which gives 188.
        const glm::u8vec4 bytes(toSrgb(value) * 255.f + 0.5f);
        vertex.color = {bytes.r, bytes.g, bytes.b, bytes.a};
    });

    std::vector<std::uint32_t> indices;
    if (primitive.contains("indices")) {
        for (const Vec4& value : file.read(primitive["indices"])) {
            // Converting a negative float to an unsigned integer is undefined, so this must come
            // before the cast.
            require(value.x >= 0, "an index is negative");
            indices.push_back(static_cast<std::uint32_t>(value.x));
        }
    } else {
        // Without indices the vertices are taken in order, three to a triangle.
        indices.resize(vertices.size());
        std::iota(indices.begin(), indices.end(), 0);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

} // namespace

void readMeshes(GlbFile& file, ModelData& model) {
    std::vector<TexturePtr> images;
    // The map keeps the first image of a name, but the vector takes every one, so positions still
    // match the file when names repeat or are missing.
    for (const Json& image : list(file.json(), "images"))
        model.images.emplace(image.value("name", ""), images.emplace_back(readImage(file, image)));

    std::vector<MaterialPtr> materials;
    for (const Json& material : list(file.json(), "materials")) {
        materials.push_back(std::make_shared<Material>(readMaterial(file, material, images)));
        model.materials.emplace(material.value("name", ""), materials.back());
    }

    // All primitives without a material share this one.
    const auto plain = std::make_shared<Material>();
    for (const Json& mesh : list(file.json(), "meshes")) {
        // Added even for a mesh without primitives, so that mesh indices in the nodes stay right.
        auto& pieces = model.meshes.emplace_back();
        for (const Json& primitive : list(mesh, "primitives")) {
            const bool hasMaterial = primitive.contains("material");
            pieces.push_back(
                {readPrimitive(file, primitive),
                 hasMaterial ? materials[index(primitive["material"], materials.size())] : plain});
        }
    }
}

} // namespace Engine::Glb
