/*
 * Lets out bursts of particles and shows them as square sprites, without updating any particle
 * from frame to frame. `OnEnable` draws each particle's random values once; from then on `Age`
 * decides where it is, how large and in what colour. `MeshSeenThrough` refills one mesh for the
 * view it is given, and `AddSprite` adds a particle to it, relying on the particles being stored
 * burst by burst.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/reflect/class.h"
#include "engine/render/color_space.h"

namespace Tovra {
namespace {

constexpr int MaxBurstCount = 1000;

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void ParticleBurst::Describe(Class<ParticleBurst>& c) {
    c.Field<&ParticleBurst::count>("count");
    c.Field<&ParticleBurst::lifetime>("lifetime");
    c.Field<&ParticleBurst::offset>("offset");
    c.Field<&ParticleBurst::speed>("speed");
    c.Field<&ParticleBurst::spread>("spread");
    c.Field<&ParticleBurst::drag>("drag");
    c.Field<&ParticleBurst::drift>("drift");
    c.Field<&ParticleBurst::size>("size");
    c.Field<&ParticleBurst::growth>("growth");
    c.Field<&ParticleBurst::startColor>("startColor");
    c.Field<&ParticleBurst::endColor>("endColor");
}

void ParticleSystem::Describe(Class<ParticleSystem>& c) { c.Field<&ParticleSystem::bursts>("bursts"); }

void ParticleSystem::OnEnable() {
    // The base class puts the component on the list of live renderers. Enabling it again starts
    // from age 0 with newly drawn particles.
    Renderer::OnEnable();
    earlierAge = 0;
    since = Time::Now();
    particles.clear();
    for (size_t index = 0; index < bursts.size(); ++index) {
        const ParticleBurst& burst = bursts[index];
        for (int i = 0; i < std::min(burst.count, MaxBurstCount); ++i) {
            // The direction is tilted away from forward by up to `spread` degrees, then turned
            // about forward by any angle, which gives a cone. A `spread` of 0 sends every particle
            // straight ahead.
            const Quat around = AngleAxis(Within({0, 360}), Axes::Forward);
            const Vec3 direction = around * AngleAxis(Within({0, burst.spread}), Axes::Up) * Axes::Forward;
            particles.push_back({index, Within(burst.lifetime), direction, Within(burst.offset),
                                 Within(burst.speed), Within(burst.size), Radians(Within({0, 360}))});
        }
    }
}

float ParticleSystem::Age() const {
    return earlierAge + static_cast<float>(Time::Now() - since) * playbackSpeed;
}

void ParticleSystem::SetPlaybackSpeed(float speed) {
    // `Age` depends on both `since` and `playbackSpeed`, so it has to be read before they change.
    // After 2 seconds at speed 1, a switch to 3 stores an age of 2, and one second later the age
    // is 2 + 1 * 3 = 5.
    earlierAge = Age();
    since = Time::Now();
    playbackSpeed = speed;
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(particles,
                               [age = Age()](const Particle& particle) { return age < particle.lifetime; });
}

// A particle's place is a function of its age, so the motion is the same at any playback speed and costs
// nothing in a frame that is not drawn.
const Mesh* ParticleSystem::MeshSeenThrough(const Mat4& modelView) {
    if (!IsAlive()) return nullptr;
    // The first two rows of `modelView` point along the camera's right and up as seen from the
    // object; transposing lets them be read as columns. They are normalized because the sprites go
    // through `modelView` again: at a scale of 2 they would otherwise come out 4 times as large.
    const Mat4 toObject = glm::transpose(modelView);
    sprites.Edit([&](MeshData& data) {
        data.positions.clear();
        data.uvs.clear();
        data.colors.clear();
        data.indices.clear();
        // Every burst gets a section, even if it stays empty, so that section numbers match burst
        // numbers and thereby material slots.
        data.sections.assign(bursts.size(), {});
        for (const Particle& particle : particles) {
            AddSprite(data, particle, Normalized(Vec3(toObject[0])), Normalized(Vec3(toObject[1])));
        }
    });
    return &sprites;
}

void ParticleSystem::AddSprite(MeshData& data, const Particle& particle, Vec3 right, Vec3 up) const {
    const float age = Age();
    if (age >= particle.lifetime) return;
    const ParticleBurst& burst = bursts[particle.burst];
    const float spent = age / particle.lifetime;
    // The distance covered at a speed that decays exponentially: with speed 6 and drag 2 a
    // particle never gets further than 3 from its start. Without drag the formula would divide by
    // zero, so the age itself is used.
    const float coasted = burst.drag > 0 ? (1 - std::exp(-burst.drag * age)) / burst.drag : age;
    const Vec3 center = particle.direction * (particle.offset + particle.speed * coasted) + burst.drift * age;
    // Growth is fast at first and levels off: with a `growth` of 3, a particle halfway through its
    // life is already 1 + 2 * 0.75 = 2.5 times its first size.
    const float size = particle.size * Lerp(1.0f, burst.growth, spent * (2 - spent));
    const Vec3 across = (right * std::cos(particle.angle) + up * std::sin(particle.angle)) * size;
    const Vec3 down = (right * std::sin(particle.angle) - up * std::cos(particle.angle)) * size;
    Vec4 color = ToLinear(Lerp(burst.startColor, burst.endColor, spent));
    color.w *= 1 - spent * spent;

    MeshData::Section& section = data.sections[particle.burst];
    // A section is one unbroken range of indices, so its start is noted at its first sprite and
    // the others must follow directly.
    if (section.count == 0) section.first = static_cast<uint32_t>(data.indices.size());
    section.count += 6;
    const auto first = static_cast<uint32_t>(data.positions.size());
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        data.positions.push_back(center + across * (uv.x - 0.5f) + down * (uv.y - 0.5f));
        data.uvs.push_back(uv);
        data.colors.push_back(color);
    }
}

}  // namespace Tovra
