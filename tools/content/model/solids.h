#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Content {

/// A bare surface: triangles, counter-clockwise from outside.
struct Solid {
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
    };

    /// Adds the triangles between the last `rows` × `columns` points, leaving out those without area.
    void stitch(int rows, int columns);

    std::vector<Point> points;
    std::vector<unsigned> indices;
};

/// A point of an outline that is turned about the y axis: x is its radius. Outlines run upwards on the
/// outside.
struct OutlinePoint {
    glm::vec2 position;
    glm::vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

/// Makes solids with just enough triangles to stay within `tolerance` of their true shapes.
struct Solids {
    float tolerance;

    /// How many straight pieces an arc needs.
    int steps(float radius, float degrees = 360) const;

    /// Part of a circle; 0 degrees points outwards and 90 up.
    Outline arc(glm::vec2 centre, float radius, float from, float to) const;
    /// A smooth curve through the points.
    Outline curve(std::span<const glm::vec2> points) const;

    /// Turns an outline about y; 0 degrees is the front (+z) and 90 the right.
    Solid lathe(const Outline& outline, float from = 0, float sweep = 360) const;
    /// A box about the origin with rounded edges.
    Solid box(glm::vec3 size, float rounding) const;
    /// A ball of radius 1 whose outline, seen from the front, is tufted. It is shaded as a smooth ball.
    Solid pompom() const;
    /// A flat shape facing +z, all of whose counter-clockwise edge is in sight of its middle.
    static Solid plate(std::span<const glm::vec2> edge);
};

} // namespace Content
