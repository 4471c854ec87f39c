#pragma once

#include "engine/render/renderer.h"

namespace Tovra {

/// A puff of like particles. Where a field is a pair, each particle draws its own value between the two.
struct ParticleBurst {
    static void Describe(Class<ParticleBurst>& c);

    int count = 1;
    /// Seconds.
    Vec2 lifetime{1};
    /// Along the object's forward axis, give or take `spread` degrees: where it starts, and how fast it
    /// leaves.
    Vec2 offset{0};
    Vec2 speed{0};
    float spread = 0;
    /// How quickly the air slows it, per second.
    float drag = 0;
    /// A steady drift in the object's space, such as that of rising smoke.
    Vec3 drift{0};
    Vec2 size{1};
    /// The size at the end of its life, as a multiple of that at the start.
    float growth = 1;
    /// It changes from one to the other over its life, and fades out as well.
    Color startColor;
    Color endColor;
};

/// Sprites that face the camera, let out each time the component is enabled. Each burst is drawn with the
/// material of the same number.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Class<ParticleSystem>& c);

    /// 1 is normal speed.
    void SetPlaybackSpeed(float speed);
    /// Whether any particle is still there.
    bool IsAlive() const;

    const Mesh* MeshSeenThrough(const Mat4& modelView) override;

private:
    struct Particle {
        size_t burst;
        float lifetime;
        Vec3 direction;
        float offset;
        float speed;
        float size;
        float angle;
    };

    void OnEnable() override;
    float Age() const;
    void AddSprite(MeshData& data, const Particle& particle, Vec3 right, Vec3 up) const;

    std::vector<ParticleBurst> bursts;
    float playbackSpeed = 1;
    /// The age that had been reached when the speed last changed, and the time of that change.
    float earlierAge = 0;
    double since = 0;
    std::vector<Particle> particles;
    Mesh sprites{MeshData()};
};

}  // namespace Tovra
