/*
 * Builds triangle surfaces from rows of points. lathe(), box() and pompom() lay out rows of equal
 * length, one after the other, and stitch() then joins each row to the next; plate() writes its
 * own fan of triangles instead. Rows that go all the way round repeat their first point at the
 * end, which closes the surface. steps() derives from the tolerance how finely circles are
 * divided, and curve() samples densely and then keeps just the points that matter.
 */
#include "tools/content/model/solids.h"

#include <algorithm>
#include <numbers>

#include <glm/gtx/spline.hpp>

namespace Content {
namespace {

glm::vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Appends the points after `first`, up to `last`, that the outline cannot do without.
void simplify(const Outline& dense, std::size_t first, std::size_t last, float tolerance, Outline& kept) {
    const glm::vec2 start = dense[first].position, chord = dense[last].position - start;
    std::size_t worst = first;
    float worstError = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const glm::vec2 offset = dense[i].position - start;
        // Where the point falls along the chord, 0 at its start and 1 at its end. The floor avoids
        // a division by zero when both ends coincide.
        const float along = glm::dot(offset, chord) / std::max(glm::dot(chord, chord), 1e-9f);
        if (const float error = glm::distance(offset, chord * along); error > worstError) {
            worst = i;
            worstError = error;
        }
    }
    if (worst == first)
        return kept.push_back(dense[last]);
    simplify(dense, first, worst, tolerance, kept);
    simplify(dense, worst, last, tolerance, kept);
}

} // namespace

void Solid::stitch(int rows, int columns) {
    const auto add = [&](unsigned a, unsigned b, unsigned c) {
        const glm::vec3 corner = points[a].position;
        // The length is twice the area. Rows that shrink to a point, such as the poles of a ball,
        // give triangles without area here.
        if (glm::length(glm::cross(points[b].position - corner, points[c].position - corner)) > 1e-7f)
            indices.insert(indices.end(), {a, b, c});
    };
    const unsigned first = unsigned(points.size()) - rows * columns;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            const unsigned low = first + row * columns + column, high = low + columns;
            add(low, low + 1, high + 1);
            add(low, high + 1, high);
        }
}

int Solids::steps(float radius, float degrees) const {
    // A circle of n pieces strays from the true one by about r * (pi / n)² / 2, which is solved
    // for n here. A radius of 1 and a tolerance of .005 give 31.4, so 31 pieces for the circle and
    // 8 for a quarter.
    const float wholeCircle =
        std::clamp(std::numbers::pi_v<float> * std::sqrt(radius / (2 * tolerance)), 6.f, 160.f);
    return std::max(1, int(std::round(wholeCircle * std::abs(degrees) / 360)));
}

Outline Solids::arc(glm::vec2 centre, float radius, float from, float to) const {
    Outline outline;
    const int count = steps(radius, to - from);
    for (int i = 0; i <= count; ++i) {
        const glm::vec2 normal = direction(glm::mix(from, to, float(i) / float(count)));
        outline.push_back({centre + normal * radius, normal});
    }
    return outline;
}

Outline Solids::curve(std::span<const glm::vec2> points) const {
    constexpr int kSamplesPerSpan = 12;
    const int last = int(points.size()) - 1;
    // The end points are repeated, so that the first and last spans also have the four points a
    // Catmull-Rom curve needs.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    const auto at = [&](float along) {
        const int span = std::clamp(int(along), 0, last - 1);
        return glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2),
                               along - float(span));
    };
    Outline dense;
    for (int i = 0; i <= last * kSamplesPerSpan; ++i) {
        const float along = float(i) / kSamplesPerSpan;
        const glm::vec2 position = at(along), tangent = glm::normalize(at(along + .01f) - at(along - .01f));
        // The tangent turned clockwise: an outline that runs upwards, (0, 1), gets the normal (1,
        // 0), which points outwards.
        dense.push_back({position, {tangent.y, -tangent.x}});
    }
    Outline kept = {dense.front()};
    simplify(dense, 0, dense.size() - 1, tolerance * 1.5f, kept);
    return kept;
}

Solid Solids::lathe(const Outline& outline, float from, float sweep) const {
    const float widest =
        std::ranges::max(outline, {}, [](const OutlinePoint& p) { return p.position.x; }).position.x;
    const int count = steps(widest, sweep);
    Solid solid;
    for (const auto& [position, normal] : outline)
        for (int i = 0; i <= count; ++i) {
            const glm::vec2 turn = direction(from + sweep * float(i) / float(count));
            const glm::vec3 outwards(turn.y, 0, turn.x), up(0, 1, 0);
            solid.points.push_back({outwards * std::max(position.x, 0.f) + up * position.y,
                                    outwards * normal.x + up * normal.y});
        }
    solid.stitch(int(outline.size()), count + 1);
    return solid;
}

Solid Solids::box(glm::vec3 size, float rounding) const {
    // A ball whose eight octants are pulled apart, with a lid and a floor.
    const glm::vec3 core = glm::max(size / 2.f - rounding, 0.f);
    // Each quarter has count + 1 columns including both its ends, since neighbouring quarters
    // belong to different corners; one more column closes the ring.
    const int count = std::max(2, steps(rounding, 90)), columns = 4 * (count + 1) + 1;
    Solid solid;
    const auto addRow = [&](float latitude, float side, float spread) {
        const glm::vec2 rise = direction(latitude);
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / (count + 1);
            const glm::vec2 turn =
                direction(90 * (float(quarter) + float(column % (count + 1)) / float(count)));
            const glm::vec2 corner = glm::sign(direction(90 * float(quarter) + 45)) * spread;
            const glm::vec3 normal(turn.y * rise.x, rise.y, turn.x * rise.x);
            solid.points.push_back({core * glm::vec3(corner.y, side, corner.x) + normal * rounding, normal});
        }
    };
    // With spread 0 the row gathers in the middle of the floor. The next row has the same latitude
    // but lies at the corners, so the floor between them is flat.
    addRow(-90, -1, 0);
    for (const float side : {-1.f, 1.f})
        for (int i = 0; i <= count; ++i)
            addRow(45 * (side - 1) + 90 * float(i) / float(count), side, 1);
    addRow(90, 1, 0);
    solid.stitch(2 * (count + 1) + 2, columns);
    return solid;
}

Solid Solids::pompom() const {
    constexpr int kTufts = 9;
    constexpr float kLatitudes[] = {-90, -35, 0, 24, 55, 90};
    const int perTuft = std::clamp(steps(1) / 4, 3, 8), count = kTufts * perTuft;
    Solid solid;
    for (const float latitude : kLatitudes)
        for (int i = 0; i <= count; ++i) {
            const glm::vec2 rise = direction(latitude), turn = direction(360 * float(i) / float(count));
            // Rises from 0 to at most 1 and falls back within each tuft, so at the equator the
            // radius stays between .9 and 1.03; rise.x fades the tufts out towards the poles.
            const float tuft = direction(180 * float(i % perTuft) / float(perTuft)).y;
            const glm::vec3 normal(turn * rise.x, rise.y);
            solid.points.push_back({normal * (.9f + .13f * tuft * rise.x), normal});
        }
    solid.stitch(std::size(kLatitudes), count + 1);
    return solid;
}

Solid Solids::plate(std::span<const glm::vec2> edge) {
    const auto count = unsigned(edge.size());
    Solid solid;
    glm::vec3 middle(0);
    for (unsigned i = 0; i < count; ++i) {
        solid.points.push_back({{edge[i], 0}, {0, 0, 1}});
        // `count` is the index of the middle, which is added after the loop. The remainder leads
        // from the last edge point back to the first.
        solid.indices.insert(solid.indices.end(), {count, i, (i + 1) % count});
        middle += solid.points.back().position / float(count);
    }
    solid.points.push_back({middle, {0, 0, 1}});
    return solid;
}

} // namespace Content
