/*
 * Keeps the roster of enabled drawables, their materials, and the shapes they give to a camera. A
 * mesh drawable hands over its mesh with its object's matrix, while a line builds a new ribbon on
 * each call from its points and the camera's rotation.
 */
#include "engine/render/drawable.h"

#include "engine/scene/roster.h"

namespace Engine {

const std::vector<Drawable*>& Drawable::all() {
    return roster<Drawable>();
}

void Drawable::setSharedMaterial(MaterialPtr material) {
    _material = material ? std::move(material) : std::make_shared<Material>();
    _ownsMaterial = false;
}

Material& Drawable::material() {
    // The exchange claims the material and tells whether it was claimed before, so a copy is made
    // once after each setSharedMaterial.
    if (!std::exchange(_ownsMaterial, true))
        _material = std::make_shared<Material>(*_material);
    return *_material;
}

void Drawable::onEnable() {
    roster<Drawable>().push_back(this);
}

void Drawable::onDisable() {
    std::erase(roster<Drawable>(), this);
}

Drawable::Shape MeshDrawable::shape(const Quat&) const {
    return {mesh, transform().matrix()};
}

Drawable::Shape Line::shape(const Quat& cameraRotation) const {
    if (points.size() < 2)
        return {};
    const Vec3 toCamera = cameraRotation * Vec3{0, 0, 1};
    const std::uint32_t last = points.size() - 1;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // The line's direction here runs from the previous point to the next, clamped at both
        // ends. Where those coincide the cross product is zero, and the floor of 1e-6 below avoids
        // dividing by it.
        const Vec3 left = glm::cross(toCamera, points[std::min(i + 1, last)] - points[std::max(i, 1U) - 1]);
        const Vec3 offset =
            left / std::max(glm::length(left), 1e-6f) * (lerp(startWidth, endWidth, along) / 2);
        vertices.push_back({points[i] + offset, toCamera, {along, 0}});
        vertices.push_back({points[i] - offset, toCamera, {along, 1}});
        // Two triangles join this pair of vertices to the next: for i = 1 they are 2, 3, 5 and 2,
        // 5, 4. The last point has no next pair.
        if (const std::uint32_t v = 2 * i; i < last)
            indices.insert(indices.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
    }
    return {std::make_shared<Mesh>(std::move(vertices), std::move(indices))};
}

} // namespace Engine
