/*
 * Registers the info mode's classes from one function, in loose groups such as the animation
 * drivers, the things that are spawned, the X-ray helpers and the interface.
 */
#include "product/classes.h"

#include "product/info_mode/anivo_states_handle.h"
#include "product/info_mode/dual_animations.h"
#include "product/info_mode/effect_timers.h"
#include "product/info_mode/flying_bullet.h"
#include "product/info_mode/info_mode_state_machine.h"
#include "product/info_mode/info_mode_ui.h"
#include "product/info_mode/prefab_spawner.h"
#include "product/info_mode/scene_states.h"
#include "product/info_mode/sounds_player.h"
#include "product/info_mode/speed_controls.h"
#include "product/info_mode/splitted_animations.h"
#include "product/info_mode/timer_manager.h"
#include "product/info_mode/x_rays.h"

namespace Zarn {

// A subclass has an entry of its own even where its base is listed too, as
// InfoModeDualAnimationsSpecialReload has beside InfoModeDualAnimations. ActivityControl and
// AminModifiers also have a Describe method, but they are plain structs held as values and are not
// in these lists.
void RegisterInfoModeClasses() {
    RegisterClasses<Bullet, InfoModeStateMachine, StateMachineEventsHelper>();
    RegisterClasses<InfoModeAnimations, InfoModeAnimationsSplitted, InfoModeDualAnimations,
                    InfoModeDualAnimationsSpecialReload, InfoModeSubAnimators>();
    RegisterClasses<InfoModeBullerShooter, InfoModeFlyingBullet, InfoModePrefabSpawner, InfoModeSoundsPlayer,
                    RandomTextureForDecal, Shoot, SpawnsSpeedAdjuster, SphereControl, TimedDestructor>();
    RegisterClasses<InfoModeXRaysToggle, XRaysHelper, XRaysMaterial, XRaysPrefabHelper>();
    RegisterClasses<AnimationSpeedControl, AnimationSpeedSet, AnimationSpeedSlider, InfoModeUI,
                    InfoModeUIHelper, ShowWhenWeaponRests, WeaponAutoRotation>();
    RegisterClasses<AnivoStatesHandle, FitInView, HallLight, HideInState, MagazineInState, TimeEntity,
                    TimerManager>();
}

}  // namespace Zarn
