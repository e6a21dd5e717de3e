#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>

/// World space is right-handed with y up; a camera looks down its -z. Screen space is in pixels, y up.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect intersection(const Rect& other) const {
        const Vec2 low = glm::max(min(), other.min());
        return between(low, glm::max(low, glm::min(max(), other.max())));
    }
    bool operator==(const Rect&) const = default;
};

/// sRGB with straight alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Vec4 vec() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

constexpr float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// From `from` to `to` as `t` goes from 0 to 1, and no further.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

inline Color lerp(const Color& from, const Color& to, float t) {
    const Vec4 mixed = lerp(from.vec(), to.vec(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

inline Quat rotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

/// Turns about z, then x, then y. A camera looks down when x is negative.
inline Quat rotationFromEuler(Vec3 degrees) {
    return rotationAbout({0, 1, 0}, degrees.y) * rotationAbout({1, 0, 0}, degrees.x) *
           rotationAbout({0, 0, 1}, degrees.z);
}

/// The rotation that points -z along `direction`, staying upright where that is defined.
inline Quat rotationLookingAlong(Vec3 direction) {
    if (glm::length(direction) < 1e-6f)
        return kNoRotation;
    direction = glm::normalize(direction);
    return glm::quatLookAt(direction, std::abs(direction.y) > 0.9999f ? Vec3{0, 0, -1} : Vec3{0, 1, 0});
}

} // namespace Engine
