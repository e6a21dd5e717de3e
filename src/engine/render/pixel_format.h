#pragma once

namespace Engine {

/// Whether textures and targets hold blue first. Mesa's software renderer has a path for flat drawing that
/// is several times faster than its general one, and takes it only when all of this holds:
///  - target and texture are BGRA, and the target has no depth;
///  - two triangles make an upright rectangle, and no shader input is `flat`;
///  - the shader is no more than a plain texture lookup times a colour, without mipmaps. The colour must
///    be a uniform: Mesa 22 reads a vertex colour's 1.0 as 0 there.
bool isBlueFirst();

/// GL's name for that order, both as a texture's format and as that of the bytes sent to it.
unsigned pixelFormat();

} // namespace Engine
