// The commands for what lies on a surface, and for flat washes of colour.

#include "tools/content/model/builder.h"

#include <glm/gtx/intersect.hpp>

namespace Content {
namespace {

constexpr float kTurn = 2 * glm::pi<float>();

/// Colours given at places along a line, written `place colour place colour ...` in rising order.
class Gradient {
public:
    explicit Gradient(const Call& call) {
        // Reads two pairs at the least, since `at` needs two places to blend between.
        for (std::size_t i = 0; i < std::max<std::size_t>(call.values.size(), 4); i += 2) {
            places.push_back(call[i].number());
            _colours.push_back(call[i + 1].colour());
        }
        // Equal places are refused as well, because `at` divides by the gap between neighbours.
        if (std::ranges::adjacent_find(places, std::greater_equal{}) != places.end())
            throw std::runtime_error("a gradient's places must rise");
    }

    glm::vec4 at(float place) const {
        // The search leaves out the first and last places, so `next - 1` and `next` are valid for
        // any input. With places 0, 1 and 3, place 2 gives `next` 2 and a share of .5; place -1
        // gives `next` 1 and a share of -1, which the clamp turns into the first colour.
        const auto next = std::lower_bound(places.begin() + 1, places.end() - 1, place) - places.begin();
        const float share = (place - places[next - 1]) / (places[next] - places[next - 1]);
        return glm::mix(_colours[next - 1], _colours[next], std::clamp(share, 0.f, 1.f));
    }

    // Open to the callers, which put an edge of the solid at each place so that the colours held
    // by its points bend exactly there.
    std::vector<float> places;

private:
    std::vector<glm::vec4> _colours;
};

/// A disc of radius 1 made of level strips, with an edge at each of `heights`.
Solid strips(std::vector<float> heights, int steps) {
    // The cosine crowds the added edges towards top and bottom, where the width changes fastest: 4
    // steps give -1, -.71, 0, .71 and 1. A given height beyond the disc gets a width of 0.
    for (int i = 0; i <= steps; ++i)
        heights.push_back(-std::cos(kTurn / 2 * float(i) / float(steps)));
    std::ranges::sort(heights);
    Solid solid;
    for (const float y : heights)
        for (const float side : {-1.f, 1.f})
            solid.points.push_back({{side * std::sqrt(std::max(1 - y * y, 0.f)), y, 0}, {0, 0, 1}});
    solid.stitch(int(heights.size()), 2);
    return solid;
}

/// Flat rings about the origin, with an edge at each of the rising `radii`.
Solid rings(const std::vector<float>& radii, int steps, float from, float sweep) {
    Solid solid;
    for (const float radius : radii)
        for (int i = 0; i <= steps; ++i) {
            // Angle 0 points along +y and 90 along +x.
            const float angle = glm::radians(from + sweep * float(i) / float(steps));
            solid.points.push_back({{std::sin(angle) * radius, std::cos(angle) * radius, 0}, {0, 0, 1}});
        }
    solid.stitch(int(radii.size()), steps + 1);
    return solid;
}

} // namespace

void Builder::teachDecals() {
    _interpreter.teach("on", [this](Call& call) {
        const auto [position, normal] = surfaceAt(call[0].pair());
        Context inner = _context;
        // Sets the block on the surface with its z axis along the normal. The up vector leans a
        // little, so that it is not parallel to a normal that points straight up.
        inner.frame *= Pose{position, glm::quatLookAt(-normal, glm::vec3(0, 1, .001f))}.matrix();
        // The call's own `at`, `turn` and `size` come second and so count from the surface point.
        within(std::move(inner), [&] { within(call, call.body); });
    });
    teachSolid("patch", [this](Call& call, const Solids& solids) {
        return patch(call[1].pair(), call[2].pair(), call.take("bulge", .02f).number(), solids);
    });
    _interpreter.teach("sky", [this](Call& call) {
        within(call, [&] {
            const Gradient gradient(call);
            add(strips(gradient.places, solids().steps(1, 180)),
                [&](glm::vec3 p) { return gradient.at(p.y); });
        });
    });
    _interpreter.teach("halo", [this](Call& call) {
        within(call, [&] {
            const Gradient gradient(call);
            const float from = call.take("from", 0.f).number(), sweep = call.take("sweep", 360.f).number();
            // The outermost place is the largest radius, so it decides how many steps the arc
            // needs.
            add(rings(gradient.places, solids().steps(gradient.places.back(), sweep), from, sweep),
                [&](glm::vec3 p) { return gradient.at(glm::length(p)); });
        });
    });
    _interpreter.teach("blob", [this](Call& call) {
        within(call, [&] {
            // Changes the context that `within` has put up, so the outer material returns after
            // the block.
            _context.material = kShadow;
            const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            add(Solids::plate(corners), [&](glm::vec3) { return call[0].colour(); });
        });
    });
}

// Sends a ray down the block's z axis and gives the hit nearest the front, in the block's
// coordinates. Only toon triangles made so far are met, so a surface must be written before what
// lies on it.
Solid::Point Builder::surfaceAt(glm::vec2 point) const {
    constexpr float kInFront = 20;
    const Frame rest(_model);
    const glm::mat4 toRoot = rest.toRoot(_context.node) * _context.frame;
    std::optional<Solid::Point> nearest;
    // The surface is that of this node or of one that carries it.
    for (int node = _context.node; node >= 0; node = _model.nodes[node].parent) {
        const auto found = _model.nodes[node].meshes.find(kToon);
        if (found == _model.nodes[node].meshes.end())
            continue;
        const auto& [vertices, indices] = found->second;
        const glm::mat4 toNode = glm::inverse(rest.toRoot(node)) * toRoot;
        // The slight shift keeps the ray off edges that run exactly through the point. `back`
        // keeps its scaled length, so distances count in the block's units: a hit at 18.5 has z 20
        // - 18.5 = 1.5.
        const glm::vec3 origin = toNode * glm::vec4(point + 1e-4f, kInFront, 1), back = -toNode[2];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
            glm::vec2 share;
            float distance = 0;
            if (a.unlit != 0 ||
                !glm::intersectRayTriangle(origin, back, a.position, b.position, c.position, share, distance))
                continue;
            if (nearest && kInFront - distance <= nearest->position.z)
                continue;
            const glm::vec3 normal =
                a.normal * (1 - share.x - share.y) + b.normal * share.x + c.normal * share.y;
            // Normals go by the inverse transpose. The way here is from node to block, the inverse
            // of `toNode`, so the plain transpose is what is needed.
            nearest = {{point, kInFront - distance},
                       glm::normalize(glm::transpose(glm::mat3(toNode)) * normal)};
        }
    }
    if (!nearest)
        throw std::runtime_error("there is no surface at that point");
    return *nearest;
}

Solid Builder::patch(glm::vec2 centre, glm::vec2 radii, float bulge, const Solids& solids) const {
    // Its rim stands just clear of the facets below, so that it is a clean curve.
    const float clearance = solids.tolerance * 1.2f;
    Solid solid = rings({0, .45f, .75f, .92f, 1}, solids.steps(radii.x * 3), 0, 360);
    for (Solid::Point& point : solid.points) {
        const float out = glm::length(point.position);
        // Each point of the unit disc is dropped onto the surface by itself, so the patch follows
        // its curve, and a patch that hangs over the edge throws.
        point = surfaceAt(centre + glm::vec2(point.position) * radii);
        // The bulge is whole at the centre, about 68% at .75 of the way out and 0 at the rim,
        // where only the clearance is left.
        point.position += point.normal * (clearance + bulge * (1 - out * out * out * out));
    }
    return solid;
}

} // namespace Content
