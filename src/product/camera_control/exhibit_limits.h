#pragma once

#include "framework/cameras/camera_limits.h"
#include "product/prelude.h"

namespace Zarn {

/// The limits of every camera round an exhibit: never inside what it shows nor nearer to it than
/// `clearance`, never farther than `farthest` from its box, and a move, unlike a turn, never takes the whole
/// of it out of the view. A camera that keeps looking at a point looks at one no farther than `aimReach`
/// from the exhibit's surface.
/// Measured against the triangles of the exhibit's live meshes as they are drawn now, moving parts included.
class ExhibitLimits final : public CameraLimits {
public:
    static void Describe(Class<ExhibitLimits>& c);

    bool Allows(Vec3 from, Vec3 to, Quat rotation) const override;
    Vec3 Place(Vec3 wanted) const override;
    Vec3 Aim(Vec3 wanted) const override;

    /// To the nearest triangle of the exhibit, or `within` when none is nearer.
    float Nearness(Vec3 point, float within) const;
    /// Whether the way from `from` to `to` crosses a triangle of the exhibit.
    bool Crosses(Vec3 from, Vec3 to) const;
    /// Along the ray to the first triangle of the exhibit that it meets; infinity when it meets none.
    float DistanceAlong(const Ray& ray) const;
    /// Whether a camera at `eye`, looking along `rotation`, sees some of the exhibit on its screen.
    bool InView(Vec3 eye, Quat rotation) const;
    std::optional<Bounds> Box() const;

    float Clearance() const { return clearance; }
    float Farthest() const { return farthest; }

private:
    /// Calls `each` with the world's corners of every triangle of a live mesh whose box reaches into
    /// `near`; stops when it returns true.
    void ForTriangles(const Bounds& near, const std::function<bool(Vec3, Vec3, Vec3)>& each) const;

    Ref<SceneObject> exhibit;
    float clearance = 0.15f;
    float farthest = 30;
    /// Less than the half height of the view at the orbit camera's least distance.
    float aimReach = 0.25f;
};

}  // namespace Zarn
