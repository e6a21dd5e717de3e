#pragma once

namespace Engine {

/// Owns one named object of the drawing context. It may outlive the context, and is then empty again.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };

    explicit GpuObject(Kind kind) : _kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject();

    bool exists() const;
    /// Creates the object at the first call.
    unsigned name();

    /// Called when the context ends and takes all its objects with it.
    static void forgetAll();

private:
    Kind _kind;
    unsigned _name = 0;
    unsigned _context = 0;
};

} // namespace Engine
