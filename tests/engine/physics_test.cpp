/*
 * Checks at what distance rays meet scaled and turned shapes, which collider a cast picks, and
 * when a trigger counts an entry. One helper puts each collider on a fresh object in the world,
 * where casts and steps find it without being handed it.
 */
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Engine;
using enum ColliderShape::Kind;

struct Colliders : Testing::EngineTest {
    static Collider& add(ColliderShape shape, Vec3 position = {}) {
        auto& collider = create().add<Collider>();
        collider.shape = shape;
        collider.transform().setPosition(position);
        return collider;
    }
};

TEST_F(Colliders, RaysMeetEachShapeWhereItIs) {
    struct Case {
        ColliderShape shape;
        Vec3 origin;
        float distance; ///< 0 for a miss.
    };
    // The collider below is doubled in size and turned a quarter about y. The first sphere thus
    // has radius 5 and at x = 3 its front is at z = 4, hence 500 - 4 = 496. The box reaches 3
    // along x instead of z. A ray that starts inside a sphere counts as a miss.
    const std::vector<Case> cases{
        {{.kind = Sphere, .radius = 2.5f}, {3, 0, 500}, 496},
        {{.kind = Sphere, .radius = 2.5f}, {5.01f, 0, 500}, 0},
        {{.kind = Sphere}, {0, 0, -5}, 0},
        {{.kind = Sphere}, {0, 0, 0.5f}, 0},
        {{.kind = Box, .size{1, 1, 3}}, {2.9f, 0.9f, 10}, 9},
        {{.kind = Box, .size{1, 1, 3}}, {2.9f, 1.1f, 10}, 0},
        {{.kind = Capsule, .center{0, 1, 0}, .height = 3}, {0, 4.6f, 10}, 9.2f},
        {{.kind = Capsule, .center{0, 1, 0}, .height = 3}, {0.9f, 4.9f, 10}, 0},
    };
    Collider& collider = add({});
    collider.transform().setLocalScale(Vec3(2));
    collider.transform().setRotation(rotationAbout({0, 1, 0}, 90));
    for (const Case& each : cases) {
        collider.shape = each.shape;
        EXPECT_NEAR(collider.hitDistance({each.origin}).value_or(0), each.distance, 0.01)
            << &each - cases.data();
    }
}

TEST_F(Colliders, ACastFindsTheNearestInItsLayersAndReach) {
    Collider& farther = add({}, {0, 0, -9});
    Collider& nearer = add({}, {0, 0, -5});
    farther.object().setLayer(14);
    EXPECT_EQ(Physics::castRay({}, 100)->collider.get(), &nearer);
    // 0xC000 holds bits 14 and 15, so the mask lets layer 14 through.
    EXPECT_EQ(Physics::castRay({}, 100, 0xC000)->collider.get(), &farther);
    nearer.object().setActive(false);
    // With radius 0.5 the remaining ball begins 8.5 away, just out of reach.
    EXPECT_FALSE(Physics::castRay({}, 8));
}

TEST_F(Colliders, ATriggerReportsEachEntryOnce) {
    struct Counter : Component, TriggerListener {
        void onTriggerEnter(Collider&) override { ++entries; }
        int entries = 0;
    };
    Collider& box = add({.kind = Box});
    Collider& ball = add({});
    box.isTrigger = ball.isTrigger = true;
    const int& entries = ball.object().add<Counter>().entries;
    // At 0.9 the bounds overlap, but the box's corner is 0.4 * sqrt(2) = 0.57 from the ball's
    // centre, beyond its radius of 0.5; at 0.8 it is 0.42. Staying inside adds nothing, and coming
    // back counts again.
    for (const auto& [place, expected] : {std::pair{0.9f, 0}, {0.8f, 1}, {0.1f, 1}, {5, 1}, {0, 2}}) {
        ball.transform().setPosition({place, place, 0});
        step(5);
        EXPECT_EQ(entries, expected) << place;
    }
}

} // namespace
