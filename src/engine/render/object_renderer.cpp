#include "engine/render/object_renderer.h"

#include "engine/render/drawable.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// At 2, one bilinear lookup is the exact mean of the samples of a pixel.
constexpr int kSamplesPerSide = 2;

/// A software renderer fills pixels on its other threads only after a flush. Flushing after this many
/// triangles lets it do so while this thread transforms the next ones.
constexpr std::size_t kTrianglesPerFlush = 5000;

/// The part of the viewport that the mesh's box covers.
PixelArea coveredArea(const Mesh& mesh, const Mat4& toClip, const PixelArea& viewport) {
    Vec2 low(1);
    Vec2 high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::bvec3 side(corner & 1, corner & 2, corner & 4);
        const Vec4 point = toClip * Vec4(glm::mix(mesh.low(), mesh.high(), side), 1);
        if (!(point.w > 0) || !std::isfinite(point.x + point.y))
            return viewport;
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    const auto toPixels = [&](Vec2 point) {
        return Vec2(viewport.low) + (point + 1.f) / 2.f * Vec2(viewport.size());
    };
    return PixelArea::of(Rect::between(toPixels(low) - 0.5f, toPixels(high) + 0.5f)).within(viewport);
}

/// Turns normals as the inverse transpose does, but for length and sign, and also where a scale is 0.
glm::mat3 cofactors(const glm::mat3& m) {
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

} // namespace

struct ObjectRenderer::Item {
    /// Solid things come first, near to far so that what is hidden is not shaded. Scenery precedes the rest:
    /// its many pixels keep the filling threads busy while this one transforms the others' many triangles.
    auto order() const {
        const Material& material = *drawable->sharedMaterial();
        using Key = std::tuple<bool, std::string_view, int, bool, float>;
        return material.isSeeThrough() ? Key{true, drawable->sortingLayer, drawable->sortingOrder,
                                             material.shading != Shading::Blob, -distance}
                                       : Key{false, {}, 0, !isScenery, distance};
    }

    const Drawable* drawable;
    MeshPtr mesh;
    Mat4 toClip;
    glm::mat3 normalsToView;
    /// Below 0 when mirrored; 0 when flattened, which leaves no telling front from back.
    float volume;
    float distance;
    /// Whether it spans most of the viewport's width.
    bool isScenery;
};

PixelArea ObjectRenderer::draw(const Camera& camera, glm::ivec2 size, const PixelArea& viewport) {
    if (viewport.empty())
        return {};
    const Mat4 view = camera.viewMatrix();
    const Mat4 projection = camera.projectionMatrix(static_cast<float>(viewport.size().x) /
                                                    static_cast<float>(viewport.size().y));
    const Quat rotation = camera.transform().rotation();

    std::vector<Item> items;
    PixelArea covered{viewport.high, viewport.low};
    for (const Drawable* drawable : Drawable::all()) {
        if ((camera.layerMask >> drawable->object().layer() & 1) == 0)
            continue;
        auto [mesh, toWorld] = drawable->shape(rotation);
        const Mat4 toView = view * toWorld;
        const glm::mat3 normals = cofactors(toView);
        if (!mesh || normals == glm::mat3(0))
            continue;
        const Mat4 toClip = projection * toView;
        const PixelArea area = coveredArea(*mesh, toClip, viewport);
        const float distance = -(toView * Vec4((mesh->low() + mesh->high()) / 2.f, 1)).z;
        if (area.empty() || !std::isfinite(distance))
            continue;
        covered = {glm::min(covered.low, area.low), glm::max(covered.high, area.high)};
        const float volume = glm::determinant(glm::mat3(toView));
        const bool isScenery = 3 * area.size().x > 2 * viewport.size().x;
        items.push_back({drawable, std::move(mesh), toClip, volume < 0 ? -normals : normals, volume, distance,
                         isScenery});
    }
    if (items.empty())
        return {};
    std::ranges::stable_sort(items, {}, &Item::order);

    _layer.resize(size * kSamplesPerSide);
    _layer.use();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
    const PixelArea samples{viewport.low * kSamplesPerSide, viewport.high * kSamplesPerSide};
    glViewport(samples.low.x, samples.low.y, samples.size().x, samples.size().y);
    glEnable(GL_DEPTH_TEST);
    std::size_t triangles = 0;
    for (const Item& item : items) {
        draw(item);
        triangles += item.mesh->indices().size() / 3;
        if (triangles >= kTrianglesPerFlush) {
            glFlush();
            triangles = 0;
        }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    return covered;
}

void ObjectRenderer::draw(const Item& item) {
    const Material& material = *item.drawable->sharedMaterial();
    (material.isSeeThrough() ? glEnable : glDisable)(GL_BLEND);
    (material.doubleSided || item.volume == 0 ? glDisable : glEnable)(GL_CULL_FACE);
    glDepthMask(material.isSeeThrough() ? GL_FALSE : GL_TRUE);
    glFrontFace(item.volume < 0 ? GL_CW : GL_CCW);
    const MaterialProgram& program =
        _programs.try_emplace(MaterialProgram::variantOf(material), material).first->second;
    program.use(material, item.toClip, item.normalsToView);
    item.mesh->draw();
}

} // namespace Engine
