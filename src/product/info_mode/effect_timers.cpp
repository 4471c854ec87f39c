/*
 * Hides an object once the scene's time has passed a stored moment, which a new shot or a new
 * showing moves forward.
 */
#include "product/info_mode/effect_timers.h"

namespace Zarn {

void Shoot::Describe(Class<Shoot>& c) {
    c.Field<&Shoot::timerRed>("timerRed");
    c.Field<&Shoot::fire>("fire");
    c.Method<&Shoot::OnShoot>("OnShoot");
}

void Shoot::OnShoot() {
    fire->SetActive(true);
    timer = Time::Now() + timerRed;
}

void Shoot::OnUpdate() {
    if (timer < 0 || Time::Now() <= timer) return;
    // The negative value makes later updates return early until the next shot.
    timer = -1;
    fire->SetActive(false);
}

void SphereControl::Describe(Class<SphereControl>& c) { c.Field<&SphereControl::timerRed>("timerRed"); }

void SphereControl::OnUpdate() {
    if (Time::Now() > timer) Object().SetActive(false);
}

}  // namespace Zarn
