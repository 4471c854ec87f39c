/*
 * Fixes the conventions of the math helpers: a left-handed frame, angles in degrees, the order of
 * Euler turns, and defined results for degenerate input. Most checks turn an axis and compare
 * where it lands, since different quaternions or angles can describe the same rotation.
 */
#include "engine/core/math.h"

#include <gmock/gmock.h>

namespace Tovra {
namespace {

using namespace Axes;

MATCHER_P(IsNear, wanted, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    // Allows a thousandth of a unit for rounding in the trigonometry.
    return glm::distance(arg, wanted) < 1e-3f;
}

TEST(Math, TurnsAreLeftHandedAndEulerAnglesGoZThenXThenY) {
    EXPECT_THAT(AngleAxis(90, Up) * Forward, IsNear(Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Forward, IsNear(-Up));
    EXPECT_THAT(FromEuler({0, 0, 90}) * Right, IsNear(Up));
    // The turn about z takes Right to Up, the one about x takes Up to Forward, and the one about y
    // takes Forward back to Right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Right, IsNear(Right));
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (2, 5, 0).
    EXPECT_THAT(TransformPoint(Compose({0, 5, 0}, AngleAxis(90, Up), {1, 1, 2}), Forward),
                IsNear(Vec3(2, 5, 0)));
}

TEST(Math, EulerAnglesGiveTheRotationBackAtThePolesToo) {
    EXPECT_THAT(ToEuler(FromEuler({-30, -90, 10})), IsNear(Vec3(330, 270, 10)));
    for (float x = -180; x <= 180; x += 45) {
        for (float y = -180; y <= 180; y += 60) {
            for (float z = -180; z <= 180; z += 72) {
                const Quat rotation = FromEuler({x, y, z});
                const Vec3 angles = ToEuler(rotation);
                // Compares rotations and not angles, because at x = 90 or -90 many pairs of y and
                // z give the same rotation.
                EXPECT_LT(Angle(FromEuler(angles), rotation), 0.01f) << x << " " << y << " " << z;
                EXPECT_EQ(angles, glm::clamp(angles, 0.0f, 360.0f));
            }
        }
    }
}

TEST(Math, LooksAlongAnyDirectionEvenAlongItsOwnUp) {
    for (const Vec3& up : {Up, Right, Vec3(0)}) {
        for (const Vec3& direction : {Forward, -Forward, Up, -Up, Right, -Right, Vec3(3, -4, 5)})
            EXPECT_THAT(LookRotation(direction, up) * Forward, IsNear(Normalized(direction)));
    }
    // The wanted up is not square to the direction. Without its part along Right, (1, 1, 0) leaves
    // Up.
    EXPECT_THAT(LookRotation(Right, {1, 1, 0}) * Up, IsNear(Up));
}

TEST(Math, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), Vec3(-1)), 0);
    EXPECT_THAT(AngleAxis(30, Vec3(0)) * Right, IsNear(Right));
    EXPECT_THAT(LookRotation(Vec3(0)) * Forward, IsNear(Forward));
    // An empty range would divide zero by zero.
    EXPECT_EQ(InverseLerp(2, 2, 2), 0);
}

TEST(Math, SlerpTakesTheShorterArcAndStopsAtItsEnd) {
    // From 10 to 350 the short way is 20 degrees through 0. The long way would end up looking
    // backwards.
    EXPECT_THAT(Slerp(AngleAxis(10, Up), AngleAxis(350, Up), 0.5f) * Forward, IsNear(Forward));
    EXPECT_THAT(Slerp(AngleAxis(0, Up), AngleAxis(90, Up), 2) * Forward, IsNear(Right));
}

TEST(Math, TransformedBoundsHoldEveryCorner) {
    // The negative scale turns y from 0..2 into -2..0. The turn makes z the new x, 10..13 after
    // the move, and minus x the new z, -1..0.
    const Bounds box =
        Bounds{{0, 0, 0}, {1, 2, 3}}.Transformed(Compose({10, 0, 0}, AngleAxis(90, Up), {1, -1, 1}));
    EXPECT_THAT(box.min, IsNear(Vec3(10, -2, -1)));
    EXPECT_THAT(box.max, IsNear(Vec3(13, 0, 0)));
}

}  // namespace
}  // namespace Tovra
