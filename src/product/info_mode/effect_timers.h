#pragma once

#include "engine/scene/behaviour.h"
#include "product/prelude.h"

namespace Zarn {

/// Shows an object for a while after each shot.
class Shoot final : public Behaviour {
public:
    static void Describe(Class<Shoot>& c);

    void OnShoot();

private:
    void OnStart() override { fire->SetActive(false); }
    void OnUpdate() override;

    /// Seconds.
    float timerRed = 2;
    Ref<SceneObject> fire;
    /// When it is to go; negative while nothing is shown.
    double timer = -1;
};

/// Hides its object a while after each time it is shown.
class SphereControl final : public Behaviour {
public:
    static void Describe(Class<SphereControl>& c);

private:
    void OnEnable() override { timer = Time::Now() + timerRed; }
    void OnUpdate() override;

    /// Seconds.
    float timerRed = 1;
    double timer = 0;
};

}  // namespace Zarn
