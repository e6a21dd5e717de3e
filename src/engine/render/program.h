#pragma once

#include "engine/render/gpu_object.h"

#include <initializer_list>
#include <span>
#include <string>

namespace Engine {

/// A pair of shaders. It ends with its context.
class Program {
public:
    /// The sources come without version and precision lines. Throws if the driver refuses them.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned _name;
};

struct VertexAttribute {
    int components;
    unsigned type;
    std::size_t offset;
};

/// Binds the buffer and replaces its content.
void fillBuffer(unsigned target, GpuObject& buffer, std::span<const std::byte> content, unsigned usage);
/// Gives the bound vertex array its attributes, at locations from 0. Integers are read as 0 to 1.
void describeVertex(int stride, std::initializer_list<VertexAttribute> attributes);

} // namespace Engine
