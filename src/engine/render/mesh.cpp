/*
 * Checks a mesh's indices and measures the box around its vertices once, at construction; the data
 * reaches the driver at the first draw() in a context. The vertices and indices stay in memory, so
 * a mesh that outlives its context is uploaded again.
 */
#include "engine/render/mesh.h"

#include "engine/render/program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {

MeshPtr Mesh::quad() {
    static const MeshPtr mesh =
        std::make_shared<Mesh>(std::vector<Vertex>{{.position{-0.5F, -0.5F, 0}, .uv{0, 1}},
                                                   {.position{0.5F, -0.5F, 0}, .uv{1, 1}},
                                                   {.position{0.5F, 0.5F, 0}, .uv{1, 0}},
                                                   {.position{-0.5F, 0.5F, 0}, .uv{0, 0}}},
                               std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    return mesh;
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_indices.size() % 3 != 0)
        throw std::invalid_argument("a triangle is incomplete");
    // An empty list has no maximum to ask for, so that is tested first.
    if (!_indices.empty() && std::ranges::max(_indices) >= _vertices.size())
        throw std::invalid_argument("an index has no vertex");
    // Starting from 0 instead of a real vertex would stretch the box to the origin. Without
    // vertices both corners stay 0.
    if (!_vertices.empty())
        _low = _high = _vertices.front().position;
    for (const Vertex& vertex : _vertices) {
        _low = glm::min(_low, vertex.position);
        _high = glm::max(_high, vertex.position);
    }
}

void Mesh::draw() const {
    // Read before name(), which creates the layout and would make it look uploaded.
    const bool uploaded = _layout.exists();
    glBindVertexArray(_layout.name());
    if (!uploaded) {
        // The bound layout records the index buffer and the attributes, so later draws need only
        // bind it.
        fillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, std::as_bytes(std::span(_vertices)), GL_STATIC_DRAW);
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, std::as_bytes(std::span(_indices)), GL_STATIC_DRAW);
        describeVertex(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                        {3, GL_FLOAT, offsetof(Vertex, normal)},
                                        {2, GL_FLOAT, offsetof(Vertex, uv)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                        {1, GL_FLOAT, offsetof(Vertex, unlit)}});
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace Engine
