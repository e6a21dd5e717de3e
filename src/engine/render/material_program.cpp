/*
 * Builds the shaders for one variant of material and feeds them the values that differ from one
 * draw to the next. Shading, texturing, sides and transparency are written into the fragment
 * source as constants, while the matrices, the colour and the texture's placement are uniforms set
 * in use(). Programs are shared by variantOf(), so it and switchesFor() must tell the same
 * properties apart.
 */
#include "engine/render/material_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

// Every uniform is the vertex shader's: changing the other's is dear on a software renderer. It also
// does all the lighting that can be interpolated, as there are some thirty samples to a vertex.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinate;
layout(location = 3) in vec4 color;
layout(location = 4) in float unlit;
uniform mat4 toClip;
uniform mat3 normalsToView;
uniform vec4 tint;
uniform vec4 uvTransform;
const vec3 kLight = normalize(vec3(-0.42, 0.60, 0.68));
out vec4 surfaceColor;
out vec2 frontFacing;
out vec2 backFacing;
out vec2 uv;
void main() {
    surfaceColor = color * tint;
    // How squarely each side faces the light and the viewer. Facing both leaves the plain colour.
    vec3 n = normalize(normalsToView * normal);
    vec2 facing = vec2(dot(n, kLight), n.z);
    frontFacing = mix(facing, vec2(1), unlit);
    backFacing = mix(-facing, vec2(1), unlit);
    uv = coordinate * uvTransform.xy + uvTransform.zw;
    uv.y = 1.0 - uv.y;
    gl_Position = toClip * vec4(position, 1);
})";

// kToon, kBlob and kGlass must match the order of Shading; Unlit, which is 1, matches none of them
// and keeps its base colour. A texel's colour is divided by its alpha before the lighting, and the
// result is multiplied by alpha at the end, so the output is premultiplied. The 0.001 prevents a
// division by zero at clear texels.
constexpr const char* kFragmentShader = R"(
const int kToon = 0, kBlob = 2, kGlass = 3;
const vec3 kCream = vec3(1.0, 0.973, 0.918);
uniform highp sampler2D picture;
in vec4 surfaceColor;
in vec2 frontFacing;
in vec2 backFacing;
in vec2 uv;
out vec4 result;
void main() {
    vec4 base = surfaceColor;
    if (kTextured) {
        vec4 texel = texture(picture, uv);
        base *= vec4(texel.rgb / max(texel.a, 0.001), texel.a);
    }
    vec2 facing = kDoubleSided && !gl_FrontFacing ? backFacing : frontFacing;
    if (kShading == kToon) {
        vec3 shade = (base.rgb * 0.28 + 0.72) * vec3(0.92, 0.84, 0.89);
        vec3 lit = base.rgb * mix(shade, vec3(1), smoothstep(0.20, 0.44, facing.x));
        base.rgb = mix(lit, kCream, 0.34 * smoothstep(0.60, 0.88, 1.0 - facing.y));
    }
    if (kShading == kBlob)
        base.a *= 1.0 - smoothstep(0.65, 1.0, length(uv * 2.0 - 1.0));
    if (kShading == kGlass)
        base.a *= smoothstep(0.45, 0.95, 1.0 - facing.y);
    result = vec4(base.rgb, 1) * (kSeeThrough ? clamp(base.a, 0.0, 1.0) : 1.0);
})";

// Goes in front of the fragment shader's text, which reads these names. A bool is formatted as
// true or false, just as GLSL spells it.
std::string switchesFor(const Material& material) {
    return fmt::format(
        "const int kShading = {};\nconst bool kTextured = {}, kDoubleSided = {}, kSeeThrough = {};\n",
        static_cast<int>(material.shading), material.texture != nullptr, material.doubleSided,
        material.isSeeThrough());
}

} // namespace

// Keeps the shading above three bits for the switches, so no two combinations collide: a textured,
// double-sided Blob gives 2 * 8 + 4 + 2 + 1 = 23.
int MaterialProgram::variantOf(const Material& material) {
    return static_cast<int>(material.shading) * 8 + (material.texture ? 4 : 0) +
           (material.doubleSided ? 2 : 0) + (material.isSeeThrough() ? 1 : 0);
}

MaterialProgram::MaterialProgram(const Material& material)
    : _program(kVertexShader, switchesFor(material) + kFragmentShader),
      _toClip(_program.uniform("toClip")),
      _normalsToView(_program.uniform("normalsToView")),
      _tint(_program.uniform("tint")),
      _uvTransform(_program.uniform("uvTransform")) {}

void MaterialProgram::use(const Material& material, const Mat4& toClip,
                          const glm::mat3& normalsToView) const {
    // Must come first, as the glUniform calls act on the program in use.
    _program.use();
    glUniformMatrix4fv(_toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniformMatrix3fv(_normalsToView, 1, GL_FALSE, glm::value_ptr(normalsToView));
    glUniform4f(_tint, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform4f(_uvTransform, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    // Without a texture kTextured is false, and the shader samples nothing.
    if (material.texture)
        material.texture->bind(Texture::Sampling::Repeated);
}

} // namespace Engine
