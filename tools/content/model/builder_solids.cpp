// The commands that make solids.

#include "tools/content/model/builder.h"

#include <glm/gtx/quaternion.hpp>

namespace Content {
namespace {

/// How far a facet may stray from the true shape: under a pixel while the dome is not zoomed.
constexpr float kTolerance = .011f;

Outline operator+(Outline a, const Outline& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Lays a solid that stands on the origin along the line from `from` to `to`.
Solid aimed(Solid solid, glm::vec3 from, glm::vec3 to) {
    // Without this, `normalize` would divide by a length of 0.
    if (from == to)
        throw std::runtime_error("the two ends are one point");
    const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), glm::normalize(to - from));
    for (auto& [position, normal] : solid.points) {
        position = from + turn * position;
        normal = turn * normal;
    }
    return solid;
}

// For solids made by turning an outline about the y axis; `from` and `sweep`, in degrees, can
// leave part of the round open.
Solid turned(Call& call, const Solids& solids, const Outline& outline) {
    const float from = call.take("from", 0.f).number();
    return solids.lathe(outline, from, call.take("sweep", 360.f).number());
}

std::vector<glm::vec2> pairsAfterColour(const Call& call) {
    std::vector<glm::vec2> pairs;
    // Value 0 is the colour, so pairs start at 1, and two of them are read at the least.
    for (std::size_t i = 1; i < std::max<std::size_t>(call.values.size(), 3); ++i)
        pairs.push_back(call[i].pair());
    return pairs;
}

// The band runs from -90 at the bottom to 90 at the top, so `0 90` leaves the upper half.
Solid ball(Call& call, const Solids& solids) {
    const glm::vec2 band = call.take("band", {{-90, 90, 0, 0}, 2}).pair();
    return turned(call, solids, solids.arc({0, 0}, 1, band.x, band.y));
}

// Two quarter arcs, one about each end, joined by the straight side between them. The caps reach
// past the ends: a length of 2 with a radius of .5 is 3 overall.
Solid rod(Call& call, const Solids& solids) {
    const glm::vec3 from = call[1].point(), to = call[2].point();
    const float radius = call[3].number(), length = glm::distance(from, to);
    return aimed(solids.lathe(solids.arc({0, 0}, radius, -90, 0) + solids.arc({0, length}, radius, 0, 90)),
                 from, to);
}

Solid cone(Call& call, const Solids& solids) {
    const glm::vec3 from = call[1].point(), to = call[2].point();
    // The profile is in shares of the radius and the length: for radius 2 and length 5, (.97, .16)
    // becomes (1.94, .8).
    std::vector<glm::vec2> points = {{0, 0},    {.85, .02}, {.97, .16}, {.62, .56},
                                     {.24, .9}, {.11, .98}, {0, 1}};
    for (glm::vec2& point : points)
        point *= glm::vec2(call[3].number(), glm::distance(from, to));
    return aimed(solids.lathe(solids.curve(points)), from, to);
}

/// Stands on its own underside, which is never seen and so left open.
Solid disc(Call& call, const Solids& solids) {
    const float radius = call[1].number(), height = call[2].number();
    // The rounding defaults to .08, or half the height if that is less, so that the two arcs fit:
    // height .1 gives .05.
    const float rounding = call.take("round", std::min(height / 2, .08f)).number(), inner = radius - rounding;
    // Runs from the foot, around the lower edge, up the side and over the upper edge, then in to
    // the axis to close the top.
    const Outline outline = solids.arc({inner, rounding}, rounding, -90, 0) +
                            solids.arc({inner, height - rounding}, rounding, 0, 90) +
                            Outline{{{0, height}, {0, 1}}};
    return turned(call, solids, outline);
}

Solid ring(Call& call, const Solids& solids) {
    const glm::vec2 band = call.take("band", {{-180, 180, 0, 0}, 2}).pair();
    // The arc's centre lies off the axis by the ring's radius, so turning it makes a tube whose
    // own radius is the next value.
    return turned(call, solids, solids.arc({call[1].number(), 0}, call[2].number(), band.x, band.y));
}

Solid oval(Call&, const Solids& solids) {
    std::vector<glm::vec2> edge;
    for (const OutlinePoint& point : Solids{solids.tolerance / 4}.arc({0, 0}, 1, 0, 360))
        edge.push_back(point.position);
    // The arc ends at 360 degrees on the point where it began, and a plate's edge names each
    // corner once.
    edge.pop_back();
    return Solids::plate(edge);
}

Solid plate(Call& call, const Solids& solids) {
    std::vector<glm::vec2> edge = pairsAfterColour(call);
    if (call.take("smooth", 0.f).number() != 0) {
        // Drawn to a quarter of the usual tolerance, and only the positions are kept, since a
        // plate needs no normals from its edge.
        const Outline curve = Solids{solids.tolerance / 4}.curve(edge);
        edge.clear();
        std::ranges::transform(curve, std::back_inserter(edge), &OutlinePoint::position);
    }
    return Solids::plate(edge);
}

} // namespace

void Builder::teachSolids() {
    teachSolid("ball", ball);
    teachSolid("rod", rod);
    teachSolid("cone", cone);
    teachSolid("disc", disc);
    teachSolid("ring", ring);
    teachSolid("oval", oval);
    teachSolid("plate", plate);
    teachSolid("pompom", [](Call&, const Solids& solids) { return solids.pompom(); });
    teachSolid("lathe", [](Call& call, const Solids& solids) {
        return turned(call, solids, solids.curve(pairsAfterColour(call)));
    });
    teachSolid("box", [](Call& call, const Solids& solids) {
        return solids.box(call[1].point(), call.take("round", .06f).number());
    });
}

// Registers a command whose first value is its colour. `make` runs inside `within`, so that
// `solids()` sees the size and fineness given in the same call.
void Builder::teachSolid(const std::string& name, std::function<Solid(Call&, const Solids&)> make) {
    _interpreter.teach(name, [this, make = std::move(make)](Call& call) {
        within(call,
               [&] { add(make(call, solids()), [colour = call[0].colour()](glm::vec3) { return colour; }); });
    });
}

Solids Builder::solids() const {
    const glm::vec3 scale = Pose::of(Frame(_model).toRoot(_context.node) * _context.frame).scale;
    // Also keeps the division below from a scale or fineness of 0.
    if (!(scale.x * scale.y * scale.z > 0 && _context.detail > 0))
        throw std::runtime_error("a solid needs a size and a fineness above 0");
    // Facets are chosen before the frame enlarges them, so the tolerance shrinks by the largest
    // scale up to the root: size 2 at fineness 1 gives .0055.
    return {kTolerance / (std::max({scale.x, scale.y, scale.z}) * _context.detail)};
}

void Builder::add(const Solid& solid, const std::function<glm::vec4(glm::vec3)>& colourAt) {
    if (solid.indices.empty())
        throw std::runtime_error("the solid has no surface");
    // One see-through point sends the whole solid to the sheer mesh, where `surfaceAt` does not
    // look. Other materials stay as they are.
    const bool sheer = _context.material == kToon && std::ranges::any_of(solid.points, [&](const auto& p) {
                           return colourAt(p.position).a < 1;
                       });
    Mesh& mesh = _model.nodes[_context.node].meshes[sheer ? kSheer : _context.material];
    // Solids of one node and material share a mesh, so their indices must be shifted past the
    // points already there.
    const auto first = unsigned(mesh.vertices.size());
    // The inverse transpose keeps normals square to the surface when the size differs between
    // axes.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(_context.frame)));
    // Colours, and the texture place of a shadow, come from the position before the frame is
    // applied; for a shadow, -1 to 1 becomes 0 to 1.
    for (const auto& [position, normal] : solid.points)
        mesh.vertices.push_back({_context.frame * glm::vec4(position, 1), glm::normalize(normals * normal),
                                 colourAt(position),
                                 _context.material == kShadow ? glm::vec2(position) * .5f + .5f : _context.uv,
                                 float(_context.flat)});
    // A mirrored frame would turn the triangles inside out, so corners 0, 1, 2 are written as 0,
    // 2, 1.
    const bool mirrored = glm::determinant(_context.frame) < 0;
    for (std::size_t i = 0; i < solid.indices.size(); i += 3)
        for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
            mesh.indices.push_back(first + solid.indices[i + corner]);
}

} // namespace Content
