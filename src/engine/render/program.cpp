/*
 * Builds GL programs from pairs of shader sources and feeds vertex data to them. A `Program`
 * compiles and links in its constructor, so one that exists is ready for `use`. `fillBuffer` and
 * `describeVertex` work on what GL has bound: the vertex array and its buffer must be bound before
 * attributes are described.
 */
#include "engine/render/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the parts into one source, and `#version` must come first in it.
    const std::array<const char*, 2> parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The program holds on to an attached shader, so this only marks it for deletion.
    glDeleteShader(shader);
    if (compiled == GL_FALSE)
        throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + log.data());
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : _name(glCreateProgram()) {
    attach(_name, GL_VERTEX_SHADER, vertexSource);
    attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw std::runtime_error("The graphics driver cannot link a shader program");
}

void Program::use() const {
    glUseProgram(_name);
}

int Program::uniform(const char* name) const {
    // GL gives -1 for a name the linked program does not use, and ignores values set there.
    return glGetUniformLocation(_name, name);
}

void fillBuffer(unsigned target, GpuObject& buffer, std::span<const std::byte> content, unsigned usage) {
    glBindBuffer(target, buffer.name());
    glBufferData(target, static_cast<GLsizeiptr>(content.size()), content.data(), usage);
}

void describeVertex(int stride, std::initializer_list<VertexAttribute> attributes) {
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Each attribute remembers the buffer bound at this moment; the offset counts from its
        // start.
        glVertexAttribPointer(
            location++, attribute.components, attribute.type, GL_TRUE, stride,
            reinterpret_cast<const void*>(attribute.offset)); // NOLINT(performance-no-int-to-ptr)
    }
}

} // namespace Engine
