#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/behaviour.h"

namespace Tovra {

/// Makes its object solid for rays, sphere queries, rigid bodies and characters while it is live. It follows
/// the object's pose at once, so there is nothing to keep in step.
class Collider : public Component {
public:
    static std::span<Collider* const> Live();

    const Bounds& WorldBounds();
    Vec3 ClosestPointOnBounds(Vec3 point) { return WorldBounds().ClosestPoint(point); }

    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance);
    std::optional<SurfaceHit> Sweep(const Capsule& capsule, Vec3 motion);
    bool TouchesSphere(Vec3 center, float radius);

    /// A character heading into it more straight than sideways stops there, as at a rope, instead of sliding
    /// along it. Off by default: characters slide along walls.
    bool holdsCharacters = false;

protected:
    /// Has the bounds and the shape made anew when they are next needed.
    void Reshape();

private:
    virtual Bounds LocalBounds() = 0;
    /// Called only once a query reaches the bounds. Null when there is nothing to touch.
    virtual std::unique_ptr<Shape> MakeShape() = 0;

    void OnEnable() override;
    void OnDisable() override;

    bool Overlaps(const Bounds& other);
    const Shape* Solid();

    std::unique_ptr<Shape> shape;
    Bounds worldBounds;
    Mat4 toLocal{1};
    uint32_t poseVersion = 0;  ///< The pose that the two above belong to.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Class<BoxCollider>& c);

private:
    Bounds LocalBounds() override { return {center - size / 2.0f, center + size / 2.0f}; }
    std::unique_ptr<Shape> MakeShape() override { return Shape::Box(center, size); }

    Vec3 center{0};
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Class<SphereCollider>& c);

    Capsule InWorld() const;

private:
    Bounds LocalBounds() override { return {center - radius, center + radius}; }
    std::unique_ptr<Shape> MakeShape() override { return Shape::Sphere(center, radius); }

    Vec3 center{0};
    float radius = 0.5f;
};

}  // namespace Tovra
