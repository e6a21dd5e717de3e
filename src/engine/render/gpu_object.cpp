/*
 * Makes driver objects on demand and stamps each name with the number of the context it was made
 * in. forgetAll() raises that number, so older names count as missing: name() then makes a new
 * one, and the destructor leaves the driver alone.
 */
#include "engine/render/gpu_object.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Starts at 1, as an object not yet made carries 0.
unsigned currentContext = 1;

} // namespace

GpuObject::~GpuObject() {
    if (!exists())
        return;
    switch (_kind) {
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    }
}

bool GpuObject::exists() const {
    return _name != 0 && _context == currentContext;
}

unsigned GpuObject::name() {
    if (exists())
        return _name;
    switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    }
    _context = currentContext;
    return _name;
}

void GpuObject::forgetAll() {
    ++currentContext;
}

} // namespace Engine
