/*
 * Makes the settings records and scene behaviours of the services known to the class registry, in
 * one function made of several RegisterClasses calls. Types that are reached in other ways are
 * left out, although they have a Describe too: TaEvent and QualityItem are parts of a listed
 * component, and QualitySettingsManager comes from the container.
 */
#include "product/classes.h"

#include "product/services/analytics.h"
#include "product/services/debug_aids.h"
#include "product/services/detect_country.h"
#include "product/services/main_init.h"
#include "product/services/multi_player.h"
#include "product/services/platform_mask.h"
#include "product/services/quality_content_levels.h"
#include "product/services/scene_events.h"
#include "product/services/sounds.h"

namespace Zarn {

void RegisterServiceClasses() {
    // These two derive from UserSettings and are not components.
    RegisterClasses<QualitySettings, SoundSettings>();
    RegisterClasses<DetectCountry, DispatchSounds, HideIfAdsUnavailable, InitActions, MainInit,
                    MultiPlayerMenuUI, MusicPlayer, PlayRandomSound, StatsUI, SwitchMusic, TaSendEvent,
                    TaWeaponID, UITapSounds>();
    RegisterClasses<PlatformComponentSwitcher, PlatformMask, QualityContentLevels, QualitySettingsMatrix,
                    QualitySettingsScript>();
    RegisterClasses<AnimationFrameEvent, AnmationFrameCondition, BulletsCondition, LogFireBaseEventOnClick,
                    PlayAnimationEvent, RendererActivityAction, StagentsActivityAction>();
    RegisterClasses<CheatQuest, ExternalCallScript, FpsControl, VisualizeTouchPoints, WriteLogsToUI>();
}

}  // namespace Zarn
