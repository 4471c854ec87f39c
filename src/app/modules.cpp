/*
 * Makes the classes of the framework, the product and the scripts known, then hands the container
 * the ordered list of module types. Nothing is kept here: the results live in the class registry
 * and the container. Application::Begin calls this once the engine exists and before it asks for a
 * scene. Reopening the application runs Begin again with another engine, so one process may go
 * through all of this several times, and whatever is added here has to bear being repeated.
 */
#include "app/modules.h"

#include "framework/actions/actions_manager.h"
#include "framework/app_states/modules.h"
#include "framework/cameras/modules.h"
#include "framework/classes.h"
#include "framework/content_states/content_states_serializer.h"
#include "framework/di/tovra_container.h"
#include "framework/fsm/create_state_strategy.h"
#include "framework/info_markers/info_markers_manager.h"
#include "framework/input/modules.h"
#include "framework/launcher/install_manager.h"
#include "framework/localization/localization_modules.h"
#include "framework/screenshot/screenshot.h"
#include "framework/settings/user_settings.h"
#include "framework/ui/relative_to_camera/fader.h"
#include "framework/ui/relative_to_camera/scalers.h"
#include "framework/ui/scene_input_filter.h"
#include "framework/ui/wrappers/control_wrappers.h"
#include "product/assembly_game/game_settings.h"
#include "product/classes.h"
#include "product/content/weapon_content_manager_impl.h"
#include "product/loading/scenes_manager_impl.h"
#include "product/prelude.h"
#include "product/progress/achievements_manager.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/game_mode.h"
#include "product/progress/glory_content.h"
#include "product/progress/glory_points.h"
#include "product/progress/leader_boards.h"
#include "product/services/audio_settings.h"
#include "product/services/multi_player.h"
#include "product/services/quality.h"
#include "product/shell/ui_settings.h"
#include "scripts/classes.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

// A new module goes below the modules whose services its own are checked against, and above those
// that count on it. ScalerElementsModule, ScenesManagerModule and GameSettingsModule each stand in
// the list twice under different qualifiers; these are separate types, not repeated entries, so
// neither of a pair can be dropped for the other.
void RegisterApplication() {
    // All three layers come before the container gets its modules, so a module that looks up a
    // class while it registers finds it, whichever layer the class belongs to. A class missing
    // from these calls would still be unknown when the first scene is built.
    RegisterFrameworkClasses();
    RegisterProductClasses();
    RegisterScriptClasses();

    // The order matters: a service is checked, as it registers, against those registered before it.
    TovraContainer::UseModules({
        &TypeOf<UserSettingsModule>(),
        &TypeOf<QualitySettingsModule>(),
        &TypeOf<NodraDependencyInjectionIntegrationModule>(),
        &TypeOf<InputSystemModule>(),
        &TypeOf<CursorLockerModule>(),
        &TypeOf<QuilLocalizationModule>(),
        &TypeOf<LocalizationModule>(),
        &TypeOf<TovraTouchesModule>(),
        &TypeOf<TouchBlockMouseModule>(),
        &TypeOf<ActionsSystemModule>(),
        &TypeOf<InputSystemActionBingingModule>(),
        &TypeOf<StateMachineModule>(),
        &TypeOf<ActionsManagerExtendableModule>(),
        &TypeOf<ScreenshotBaseModule>(),
        &TypeOf<CameraManagerModule>(),
        &TypeOf<SDScreenshotModule>(),
        &TypeOf<ContentStatesModule>(),
        &TypeOf<TovraCameraModule>(),
        &TypeOf<InteractiveCameraModule>(),
        &TypeOf<FlyCameraModule>(),
        &TypeOf<OrbitViewCameraModule>(),
        &TypeOf<AssemblyCameraModule>(),
        &TypeOf<PanoramicViewCameraModule>(),
        &TypeOf<TopViewCameraModule>(),
        &TypeOf<WalkCameraModule>(),
        &TypeOf<InfoMarkersModule>(),
        &TypeOf<ColorSelectControlWrapperModule>(),
        &TypeOf<ComboBoxWrapperModule>(),
        &TypeOf<FloatInputFieldWrapperModule>(),
        &TypeOf<ToggleWrapperModule>(),
        &TypeOf<QuilWrappersModule>(),
        &TypeOf<GUISceneElementsContainerModule>(),
        &TypeOf<QuilSceneInputFilterModule>(),
        &TypeOf<Scalable::ScalerElementsModule>(),
        &TypeOf<Scaler::ScalerElementsModule>(),
        &TypeOf<FaderModule>(),
        &TypeOf<InstallManagerModule>(),
        &TypeOf<NavigationStateModule>(),
        &TypeOf<OrbitViewStateModule>(),
        &TypeOf<ApplicationFSMModule>(),
        &TypeOf<Loading::ScenesManagerModule>(),
        &TypeOf<ContentManagerModule>(),
        &TypeOf<GameAudioSettingsModule>(),
        &TypeOf<MultiPlayerManagerModule>(),
        &TypeOf<UI::GameSettingsModule>(),
        &TypeOf<StateSystem::ScenesManagerModule>(),
        &TypeOf<StateSystem::GameSettingsModule>(),
        &TypeOf<GloryPointsManagerModule>(),
        &TypeOf<AchievementsManagerModule>(),
        &TypeOf<GloryContentManagerModule>(),
        &TypeOf<AchievementsSettingsModule>(),
        &TypeOf<GameModeManagerModule>(),
        &TypeOf<LeaderBoardsManagerModule>(),
    });
}

}  // namespace Zarn
