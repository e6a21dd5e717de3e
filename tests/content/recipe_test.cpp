/*
 * Checks the recipe language from single expressions up to finished models. Recipes are given as
 * text and go through a Cookbook into buildModel, so parsing, error positions, mesh merging and
 * animation tracks are tested along the same path the build uses. The expression test alone calls
 * the parser directly.
 */
#include "tools/content/model/builder.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The source is registered as "test", which is the name that error positions show, and the recipe
// has to define a model M because that is the one built.
Model build(const std::string& recipe, const Casting& casting = {}) {
    Cookbook cookbook;
    cookbook.add("test", recipe);
    return buildModel(cookbook, casting, "M");
}

TEST(Recipe, WorksOutExpressions) {
    // A single number fills all three components, and a missing third component is 0. The index of
    // pick wraps: 4 % 3 = 1 selects the 8. Past its end ramp stays at 1, keys at .5 lies halfway
    // between (0,0,0) and (2,4,6), and squash(4) narrows the sides to 1 / sqrt(4) = .5 so that the
    // volume stays 1.
    const std::pair<const char*, glm::vec3> cases[] = {
        {"1+2*3-4/2", {5, 5, 5}},
        {"-(1,2,3)*2+(0,1,0)", {-2, -3, -6}},
        {"1<2,1>2", {1, 0, 0}},
        {"#FF0033", {1, 0, .2}},
        {"pick(4, 7, 8, 9),hop(.5,0,1),ramp(9,0,1)", {8, 1, 1}},
        {"keys(.5, 0,(0,0,0), 1,(2,4,6), 2,0)", {1, 2, 3}},
        {"squash(4)", {.5, 4, .5}},
    };
    for (const auto& [source, expected] : cases) {
        const Value value = parseExpression(source)([](const std::string&) { return nullptr; });
        EXPECT_LT(glm::distance(value.point(), expected), 1e-5) << source;
    }
}

TEST(Recipe, SaysWhereEachMistakeIs) {
    const std::pair<const char*, const char*> cases[] = {
        {"  blal #FFFFFF", "test:2: unknown command 'blal'"},
        {"  ball corl", "test:2: unknown name 'corl'"},
        {"  ball #FFFFFF szie=2", "test:2: 'ball' takes no 'szie'"},
        {"  ball #FFFFFF size=0", "test:2: a solid needs a size"},
        {"  rod #FFFFFF 0,0,0", "test:2: argument 3 is missing"},
        {"  ball (1,", "test:2: cannot read"},
        {"   ball", "test:2: a block is indented"},
        {"  node A\n  node A", "test:3: there is already a node"},
        {"  on 0,0", "test:2: there is no surface"},
        {"  state S 1\n    move Ear", "test:3: 'M' has no node 'Ear'"},
        {"  state S 1 then=T", "test:1: 'S' leads to no state 'T'"},
        {"  show M 1", "test:2: this belongs in a state"},
        {"  place M", "placed in itself"},
        {"  again\ndefine again\n  again", "test:4: a definition uses itself"},
        {"model M", "test:2: 'M' is already at test:1"},
    };
    for (const auto& [lines, message] : cases)
        EXPECT_THAT([lines = lines] { build(std::string("model M\n") + lines); },
                    ThrowsMessage<SourceError>(HasSubstr(message)));
}

TEST(Recipe, MergesSolidsIntoOneMeshThatFacesOutwardsEvenWhenMirrored) {
    const Model model = build(R"(
define both
  for flip in -1 1
    group size=flip,1,1
      inside
model M
  both at=0,1,0
    ball #FFFFFF size=1,.5,.7
    box #FFFFFF 1,2,3
    rod #FFFFFF 0,0,0 1,-1,0 .2
    ring #FFFFFF 1 .2
    disc #FFFFFF 1 .3
    cone #FFFFFF 0,0,0 0,1,0 .4
    pompom #FFFFFF
    halo 1 #FFFFFF 2 #000000
)");
    // Both copies and all their solids share one material, so they must end up in a single mesh.
    ASSERT_EQ(model.nodes[0].meshes.size(), 1);
    const auto& [vertices, indices] = model.nodes[0].meshes.at(kToon);
    ASSERT_FALSE(indices.empty());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product follows the winding of the corners and must point the same way as
        // their normals. The copy with flip = -1 is mirrored, which reverses the winding unless
        // the builder turns it back. A triangle without area gives 0 and fails as well.
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::dot(facing, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
    }
}

TEST(Recipe, ARiderIsCarriedByItsSeatAndDoesOnlyItsOwnPart) {
    const Model rider = build(R"(
model M
  node Stand size=2
    node Arm
model Plank
  node Board at=0,1,0 size=2
    node Seat1 at=-1,0,0
    node Seat2 at=1,0,0
  play 2 1
    move Board turn=0,0,90*t
    for seat in 1 2
      rider seat
        move Arm at=seat,0,0
)",
                              {{"M", {{7, Role{"Plank", 2, 2}}}}});
    const State* state = rider.state("State07");
    ASSERT_TRUE(state);
    const std::vector<Pose>& carried = state->tracks.at(*rider.find("Stand")).poses;
    // Seat2 sits at 1 on a board of size 2 raised by 1, hence (2,1,0). After the quarter turn its
    // offset (2,0,0) has become (0,2,0), hence (0,3,0).
    EXPECT_LT(glm::distance(carried.front().position, {2, 1, 0}), 1e-4);
    EXPECT_LT(glm::distance(carried.back().position, {0, 3, 0}), 1e-4);
    // The sizes of rider and board are both 2 and must not multiply to 4.
    EXPECT_NEAR(carried.back().scale.x, 2, 1e-4);
    // The rider block for seat 1 would have put the arm at 1.
    EXPECT_EQ(state->tracks.at(*rider.find("Arm")).poses[0].position.x, 2);
}

} // namespace
} // namespace Content
