/*
 * Connects scene objects to the achievement services: signing in, showing the lists and unlocking.
 * The overrides of OnCreate call the base first and only then use the injected wrapper, an order
 * to keep. The two list buttons hide at the start when the services are disabled, and decide again
 * after each sign-in event.
 */
#include "product/progress/achievement_buttons.h"

#include "engine/device/device.h"

namespace Zarn {

void AchievementsBehaviour::Describe(Class<AchievementsBehaviour>& c) {
    c.Inject<&AchievementsBehaviour::achievementsManagerWrapper>("achievementsManagerWrapper");
    c.Inject<&AchievementsBehaviour::gameModeManager>("gameModeManager");
}

void SignInOnStart::OnCreate() {
    AchievementsBehaviour::OnCreate();
    // A player who is already signed in isn't asked again when another such object is created.
    if (!achievementsManagerWrapper->isSignedIn()) achievementsManagerWrapper->SignIn();
}

void ShowAchievementsListOnClick::Describe(Class<ShowAchievementsListOnClick>& c) {
    c.Field<&ShowAchievementsListOnClick::GooglePlaySprite>("GooglePlaySprite");
    c.Field<&ShowAchievementsListOnClick::TargetImage>("TargetImage");
    c.Method<&ShowAchievementsListOnClick::OnClick>("OnClick");
}

void ShowAchievementsListOnClick::OnCreate() {
    AchievementsBehaviour::OnCreate();
    // Both references are optional, and other platforms keep the image that the scene gave.
    if (TargetImage && GooglePlaySprite && Device::Current().platform == PlatformKind::Android)
        TargetImage->SetSprite(GooglePlaySprite);
    // Subscribed before OnStart can switch the object off, so that a later sign-in can bring it
    // back.
    achievementsManagerWrapper->OnSignIn.Subscribe(this, &ShowAchievementsListOnClick::SignedIn);
}

void ShowAchievementsListOnClick::OnStart() {
    // This asks whether the services are enabled, not whether the player is signed in, so a
    // signed-out player still sees the button.
    if (!achievementsManagerWrapper->IsEnabled()) Object().SetActive(false);
}

void ShowAchievementsListOnClick::SignedIn(AchievementsManager& sender, bool) {
    // A refused sign-in leaves it where it is, to be tapped again; the museum has no services.
    Object().SetActive(sender.IsEnabled());
}

void ShowLeaderBoardOnClick::Describe(Class<ShowLeaderBoardOnClick>& c) {
    c.Field<&ShowLeaderBoardOnClick::LeaderBoardId>("LeaderBoardId");
    c.Method<&ShowLeaderBoardOnClick::OnClick>("OnClick");
}

void ShowLeaderBoardOnClick::OnCreate() {
    AchievementsBehaviour::OnCreate();
    achievementsManagerWrapper->OnSignIn.Subscribe(this, &ShowLeaderBoardOnClick::SignedIn);
}

void ShowLeaderBoardOnClick::OnStart() {
    if (!achievementsManagerWrapper->IsEnabled()) Object().SetActive(false);
}

// The flag is ignored, as in the achievements button: only IsEnabled decides.
void ShowLeaderBoardOnClick::SignedIn(AchievementsManager& sender, bool) {
    Object().SetActive(sender.IsEnabled());
}

void UnlockAchievementOnClick::Describe(Class<UnlockAchievementOnClick>& c) {
    c.Field<&UnlockAchievementOnClick::AchievementName>("AchievementName");
    c.Method<&UnlockAchievementOnClick::OnClick>("OnClick");
}

void UnlockAchievementOnStart::Describe(Class<UnlockAchievementOnStart>& c) {
    c.Field<&UnlockAchievementOnStart::AchievementName>("AchievementName");
}

}  // namespace Zarn
