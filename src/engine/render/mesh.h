#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

#include <memory>

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 0, 1};
    /// From the texture's top left.
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
    /// 1 exempts the vertex from toon shading.
    float unlit = 0;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles, counter-clockwise from the front. Like a texture, sent to the driver when first drawn.
class Mesh {
public:
    /// One unit across in the xy plane, facing +z.
    static MeshPtr quad();

    /// Throws for an index without a vertex, or an incomplete triangle.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    /// The corners of the box around it.
    Vec3 low() const { return _low; }
    Vec3 high() const { return _high; }

    /// For the renderer: draws with the program in use.
    void draw() const;

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Vec3 _low{0};
    Vec3 _high{0};
    mutable GpuObject _layout{GpuObject::Kind::VertexArray};
    mutable GpuObject _vertexBuffer{GpuObject::Kind::Buffer};
    mutable GpuObject _indexBuffer{GpuObject::Kind::Buffer};
};

} // namespace Engine
