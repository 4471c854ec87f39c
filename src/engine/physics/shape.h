#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace Tovra {

/// Where a ray or a moving capsule meets a surface, in world space.
struct SurfaceHit {
    Vec3 point{0};
    Vec3 normal{0};
    /// How far the ray or the capsule came.
    float distance = 0;
};

/// An upright capsule; with no `halfHeight`, a sphere.
struct Capsule {
    Vec3 center{0};
    float radius = 0;
    /// From the centre to the centre of either cap.
    float halfHeight = 0;
};

/// Solid geometry in a space of its own, which each query places in the world with a matrix.
class Shape {
public:
    static std::unique_ptr<Shape> Box(Vec3 center, Vec3 size);
    static std::unique_ptr<Shape> Sphere(Vec3 center, float radius);
    /// Copies the triangles and builds a tree over them. There must be at least one.
    static std::unique_ptr<Shape> Triangles(std::span<const Vec3> positions,
                                            std::span<const std::uint32_t> indices);

    virtual ~Shape() = default;

    /// The nearest surface that faces the ray: one that starts inside a shape does not hit it.
    std::optional<SurfaceHit> Raycast(const Mat4& toLocal, const Ray& ray, float maxDistance) const;
    /// The first contact of a capsule that moves by `motion`; surfaces it moves away from are passed over.
    virtual std::optional<SurfaceHit> Sweep(const Mat4& toWorld, const Capsule& capsule,
                                            Vec3 motion) const = 0;
    virtual bool TouchesSphere(const Mat4& toWorld, Vec3 center, float radius) const = 0;

protected:
    struct Crossing {
        /// In lengths of the direction.
        float along;
        Vec3 normal;
    };

    /// `Raycast` in the shape's own space, where `direction` need not be of length one.
    virtual std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, float limit) const = 0;
};

/// The stretch of a line that lies in a box, in lengths of `direction`; negative behind `origin`.
struct BoxCrossing {
    static std::optional<BoxCrossing> Find(Vec3 low, Vec3 high, Vec3 origin, Vec3 direction);

    float enter;
    float leave;
    /// The axis of the face that the line enters by.
    int axis;
};

}  // namespace Tovra
