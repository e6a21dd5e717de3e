#include "engine/render/pixel_format.h"

#include <GLES3/gl3.h>
// After the core header, whose types it needs.
#include <GLES2/gl2ext.h>

#include <string_view>

namespace Engine {

bool isBlueFirst() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer != nullptr && std::string_view(renderer).starts_with("llvmpipe");
}

unsigned pixelFormat() {
    return isBlueFirst() ? GL_BGRA_EXT : GL_RGBA;
}

} // namespace Engine
