/*
 * Small JSON scenes are loaded through the engine fixture, and the answers of physics queries,
 * rigid bodies and the character controller are compared with distances worked out from the
 * shapes. Queries look at the scene as it stands, without a frame in between, whereas destruction,
 * collider refreshes and rigid bodies need Step to take effect. NamesOn turns a ray's hits into an
 * ordered list of names, and WalkToward builds a walking course whose scene stays loaded, so that
 * a test can go on using its walker.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    // Keeps the hits in the order RaycastAll gave them, so comparing with ElementsAre checks the
    // sorting as well as the selection. A default Ray starts at the origin and looks along
    // positive z.
    static std::vector<std::string> NamesOn(const Ray& ray, LayerMask layers = AllLayers) {
        std::vector<RaycastHit> hits;
        Physics::RaycastAll(ray, hits, Physics::Endless, layers);
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->Object().Name());
        return names;
    }

    /// Lets a character on a floor walk along x for two seconds, pressed down as by gravity.
    Vec3 WalkToward(const std::string& obstacle, Vec3 velocity = {3, 0, 0}) {
        // The floor is one unit thick and centred at -0.5, so its top lies at y 0. The walker
        // starts slightly above its resting height of 1 and settles during the first moves.
        LoadObjects(R"([
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [80, 1, 80]}}},
            {"name": "Walker", "position": [0, 1.2, 0], "components": {"CharacterController": {}}},
            {"name": "Obstacle", )" +
                    obstacle + "}]");
        auto& walker = ComponentAt<CharacterController>("Walker");
        // Move takes a displacement, not a speed: 3 units a second becomes 0.05 a call, and 120
        // calls reach x 6 if nothing is in the way. No engine frame runs here.
        for (int frame = 0; frame < 120; ++frame) walker.Move(velocity / 60.0f - Axes::Up * 0.3f);
        return ObjectAt("Walker").Position();
    }
};

TEST_F(PhysicsTest, RaysMeetLiveCollidersOfTheirLayersNearestFirst) {
    // Near is stretched along x and then turned a quarter about y, so its long side lies along the
    // ray from z 2.5 to 5.5. Far begins at 8.5. The others must stay out: one is disabled, one has
    // no volume, one lies behind the start, and one encloses it.
    LoadObjects(R"([
        {"name": "Far", "position": [0, 0, 9], "layer": 3, "components": {"SphereCollider": {}}},
        {"name": "Holder", "children": [{"name": "Near", "position": [0, 0, 4], "rotation": [0, 90, 0],
                                         "scale": [3, 1, 1], "components": {"BoxCollider": {}}}]},
        {"name": "Off", "position": [0, 0, 1], "components": {"BoxCollider": {"enabled": false}}},
        {"name": "Flat", "position": [0, 0, 1], "scale": [0, 0, 0], "components": {"BoxCollider": {}}},
        {"name": "Behind", "position": [0, 0, -3], "components": {"BoxCollider": {}}},
        {"name": "Around", "components": {"SphereCollider": {}}}])");
    EXPECT_THAT(NamesOn({}), ElementsAre("Near", "Far"));
    EXPECT_THAT(NamesOn({}, 1 << 3), ElementsAre("Far"));
    EXPECT_NEAR(Physics::Raycast({})->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(Physics::Raycast({})->normal.z, -1, 1e-4f);
    // The nearest face is at 2.5, just past this limit.
    EXPECT_FALSE(Physics::Raycast({}, 2.4f));

    // Moving the parent carries Near to z 14, with its front at 12.5, so it now comes after Far.
    // No Step is needed for the query to see it.
    ObjectAt("Holder").SetPosition({0, 0, 10});
    EXPECT_THAT(NamesOn({}), ElementsAre("Far", "Near"));
    ObjectAt("Far").Destroy();
    // Destroy only takes hold at the end of a frame, so the collider is gone after this.
    Step();
    EXPECT_THAT(NamesOn({}), ElementsAre("Near"));
}

TEST_F(PhysicsTest, SphereQueriesFollowTheShapeAndNotItsBounds) {
    LoadObjects(
        R"([{"name": "Diamond", "rotation": [0, 45, 0], "scale": [2, 2, 2], "components": {"BoxCollider": {}}},
                    {"name": "Ball", "position": [4, 0, 0], "layer": 1, "components": {"SphereCollider": {}}}])");
    // Turned by 45 degrees, the box has a face one unit from its centre towards this point, which
    // is 1.70 away. The gap is therefore 0.70: a radius of 0.6 misses and 0.8 touches, although
    // the point itself lies inside the axis-aligned bounds.
    EXPECT_FALSE(Physics::CheckSphere({1.2f, 0, 1.2f}, 0.6f));
    EXPECT_TRUE(Physics::CheckSphere({1.2f, 0, 1.2f}, 0.8f));
    // A sphere wholly inside the box touches no face but still counts as overlapping.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));

    std::vector<Collider*> found;
    // The sphere spans x 1.3 to 3.7, which takes in the diamond's corner at 1.41 and the ball's
    // near side at 3.5.
    Physics::OverlapSphere({2.5f, 0, 0}, 1.2f, found);
    EXPECT_EQ(found.size(), 2u);
    // The list is handed in still holding two entries, so a size of one also shows that the query
    // replaces what was there.
    Physics::OverlapSphere({2.5f, 0, 0}, 1.2f, found, 1 << 1);
    ASSERT_EQ(found.size(), 1u);
    // Clamping the point to the ball's bounds gives their corner, which is not on the ball's
    // surface.
    EXPECT_EQ(found[0]->ClosestPointOnBounds({0, 3, 0}), Vec3(3.5f, 0.5f, 0));
}

TEST_F(PhysicsTest, AMeshColliderIsItsTrianglesUnderAnyScale) {
    // The scale gives half-extents of 1, 1 and 4, so the near tip is at z 6. The negative x
    // mirrors the triangles, and the reported normal must still face the ray.
    LoadObjects(R"([{"name": "Egg", "position": [0, 0, 10], "scale": [-2, 2, 8],
                     "components": {"MeshRenderer": {"mesh": "sphere"}, "MeshCollider": {}}}])");
    const Vec3 offAxis{0.01f, 0.02f, 0};
    EXPECT_NEAR(Physics::Raycast({offAxis})->distance, 6, 0.1f);
    EXPECT_LT(Physics::Raycast({offAxis})->normal.z, -0.5f);
    // This ray passes 1.27 from the axis, where the cross-section has a radius of 1 but the bounds
    // reach into the corner.
    EXPECT_FALSE(Physics::Raycast({{0.9f, 0.9f, 0}})) << "inside the bounds, beside the mesh";
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}})) << "from within";
    // This sphere reaches in to x 0.9 and touches the surface at 1. The next one is centred 1.70
    // from the axis and stays 0.70 clear of it, though only 0.28 from the corner of the bounds.
    EXPECT_TRUE(Physics::CheckSphere({1.4f, 0, 10}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({1.2f, 1.2f, 10}, 0.5f));

    // The distance is the travel of the sphere's centre: the surface is at x -1, contact comes
    // with the centre at -1.25, and from -50 that is 48.75.
    const auto hit = Physics::Sweep({{-50, 0, 10}, 0.25f}, {100, 0, 0}, SceneObject::Create("Mover"));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 48.75f, 0.05f);
}

TEST_F(PhysicsTest, ARefresherBringsASkinnedColliderToItsPose) {
    LoadObjects(R"([{"name": "Bone"}, {"name": "Skin", "position": [0, 0, 5],
                     "components": {"SkinnedMeshRenderer": {}, "MeshCollider": {}, "CollisionMeshRefresher": {}}}])");
    MeshData data = Mesh::Cube()->Data();
    // Each vertex gets its full weight from a single influence, so the cube moves rigidly with the
    // bone.
    data.influences.assign(data.positions.size(), {.weights = {1, 0, 0, 0}});
    auto& skin = ComponentAt<SkinnedMeshRenderer>("Skin");
    skin.SetSharedMesh(std::make_shared<Mesh>(data));
    // With the bone at the origin, this bind matrix puts the cube at z 5. Moving the bone by 3
    // along x must then carry the cube to x 3, while the Skin object itself stays put.
    skin.SetSkeleton({ObjectAt("Bone")}, {Compose({0, 0, 5}, Quat(), Vec3(1))});
    EXPECT_THAT(NamesOn({}), ElementsAre("Skin"));

    ObjectAt("Bone").SetPosition({3, 0, 0});
    // The request is followed by a frame before the collider is looked at again.
    ComponentAt<CollisionMeshRefresher>("Skin").RequestRefresh();
    Step();
    EXPECT_THAT(NamesOn({}), ElementsAre());
    EXPECT_THAT(NamesOn({{3, 0, 0}}), ElementsAre("Skin"));
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinTargetAndReportsOneContact) {
    // The second round leaves the bullet without a collider, so the body has to be stopped as a
    // bare point.
    for (const std::string shape : {R"("SphereCollider": {"radius": 0.05},)", ""}) {
        LoadObjects(
            R"([{"name": "Target", "position": [40, 0, 0], "components": {"BoxCollider": {"size": [0.01, 2, 2]}}},
            {"name": "Bullet", "rotation": [0, 90, 0], "components": {)" +
            shape + R"("RigidBody": {"mass": 0.01}}}])");
        auto& body = ComponentAt<RigidBody>("Bullet");
        std::vector<RaycastHit> hits;
        body.collided.Subscribe(&body, [&](const RaycastHit& hit) { hits.push_back(hit); });
        for (int frame = 0; frame < 20; ++frame) {
            // The quarter turn makes local z point along world x. A force of 750 on a mass of 0.01
            // adds 1250 to the speed in a sixtieth of a second, which is over 20 units a frame
            // against a target 0.01 thick. Checking only the end positions of frames would jump
            // across it.
            body.AddRelativeForce({0, 0, 750});
            Step();
        }
        // The push goes on for all 20 frames, yet resting against the target must not raise the
        // event again.
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].collider->Object().Name(), "Target");
        EXPECT_NEAR(hits[0].point.x, 40, 0.01f);
        // The target's front is at 39.995. The ball's centre stops 0.05 before it and the bare
        // point right at it, and the tolerance admits both.
        EXPECT_NEAR(ObjectAt("Bullet").Position().x, 39.95f, 0.05f);
    }
}

TEST_F(PhysicsTest, ACharacterClimbsWhatIsLowOrGentleAndNothingElse) {
    // An unhindered walk ends at x 6. The box tops are at 0.25, which is climbed, and at 0.45,
    // which is not. Obstacles with an upright face at x 2 hold the walker near 1.5, half a unit
    // short. The 20 degree ramp crosses y 0 at x 2 and is 1.46 high at x 6, hence a height of
    // about 2.5; the one at 60 degrees stops the walker.
    const struct {
        const char* obstacle;
        float leastX, mostX, y;
    } cases[] = {
        {R"("position": [7, 0, 0], "components": {"BoxCollider": {"size": [10, 0.5, 10]}})", 5.7f, 6.01f,
         1.25f},
        {R"("position": [7, 0, 0], "components": {"BoxCollider": {"size": [10, 0.9, 10]}})", 1.45f, 1.6f, 1},
        {R"("position": [2.5, 0, 0], "components": {"BoxCollider": {"size": [1, 10, 10]}})", 1.45f, 1.5f, 1},
        {R"("position": [2, 0, 0], "rotation": [0, 0, 20], "components": {"BoxCollider": {"size": [20, 0.01, 10]}})",
         5.7f, 6.01f, 2.5f},
        {R"("position": [2, 0, 0], "rotation": [0, 0, 60], "components": {"BoxCollider": {"size": [20, 0.01, 10]}})",
         1.6f, 1.8f, 1},
    };
    for (const auto& [obstacle, leastX, mostX, y] : cases) {
        SCOPED_TRACE(obstacle);
        const Vec3 end = WalkToward(obstacle);
        EXPECT_THAT(end.x, testing::AllOf(testing::Ge(leastX), testing::Le(mostX)));
        EXPECT_NEAR(end.y, y, 0.06f);
    }
}

TEST_F(PhysicsTest, ACharacterSlidesAlongAWallAndReportsTheGround) {
    // The wall takes away only the part of the motion that runs into it: z still covers its full 6
    // units in two seconds.
    const Vec3 end = WalkToward(
        R"("position": [2.5, 0, 0], "components": {"BoxCollider": {"size": [1, 10, 40]}})", {3, 0, 3});
    EXPECT_NEAR(end.x, 1.49f, 0.02f);
    EXPECT_NEAR(end.z, 6, 0.1f);

    auto& walker = ComponentAt<CharacterController>("Walker");
    std::vector<ControllerHit> hits;
    // Subscribing after the walk leaves just the contacts of the single move below.
    walker.collided.Subscribe(&walker, [&](const ControllerHit& hit) { hits.push_back(hit); });
    // The step leads away from the wall, so the floor is the one thing left to hit. The reported
    // direction is straight down although the move is slanted, because the downward part is
    // reported on its own.
    walker.Move({-0.1f, -0.3f, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].normal.y, 1, 0.01f);
    EXPECT_EQ(hits[0].moveDirection, -Axes::Up);
}

}  // namespace
}  // namespace Tovra
