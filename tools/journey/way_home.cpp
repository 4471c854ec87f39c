/*
 * Brings the application from wherever it is to the home screen, or on to a weapon's scene, by
 * tapping buttons that can be reached. Both ways hand Player::WaitFor a function that does more
 * than look: it taps at most one button and reports an obstacle, so that the next look,
 * PauseFrames later, judges what the tap did. The journey fails with the last obstacle when the
 * patience runs out.
 */
#include "journey/way_home.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/di/root_context.h"
#include "journey/sight.h"
#include "product/shell/ui_settings.h"

namespace Zarn::Journeys {
namespace {

constexpr int PauseFrames = 30;

/// What leaves a dialog, the most harmless first.
const std::string DialogButtons[] = {"ButtonCancel", "ButtonClose",   "ButtonOk",   "ButtonContinue",
                                     "ButtonExit",   "ButtonConfirm", "ButtonGame", "ButtonTryAgain"};

std::optional<Vec2> Reach(std::string_view name) {
    // Several objects may share the name; those that are covered or off the screen are passed
    // over.
    for (const SceneObject* object : FindObjects(name)) {
        if (const std::optional<Vec2> point = FindTapPoint(*object)) return point;
    }
    return std::nullopt;
}

/// Gives the name of the one it has tapped; empty when none can be reached.
std::string TapFirst(Hand& hand, std::span<const std::string> buttons) {
    for (const std::string& name : buttons) {
        if (const std::optional<Vec2> point = Reach(name)) {
            hand.Tap(*point);
            return name;
        }
    }
    return "";
}

/// Empty when nothing is.
std::string WhatIsStuck() {
    if (RootContext::GetContainer().Resolve<UISettings>()->UiLocked()) return "the interface stays locked";
    if (Input::CursorLocked()) return "the cursor stays locked";
    // Only the firing demonstration has slow motion.
    const bool maySlow = Scenes::Active().name.ends_with("_info_scene");
    // A scale of 0 counts as stuck in such a scene too.
    return Time::Scale() == 1 || (maySlow && Time::Scale() > 0) ? ""
                                                                : Format("time stays at {0}", Time::Scale());
}

}  // namespace

void FindWayHome(Player& player, Hand& hand) {
    const auto stepBack = [&]() -> std::string {
        if (const std::string name = TapFirst(hand, DialogButtons); !name.empty())
            return name + " leads nowhere";
        const std::optional<Vec2> back = Reach("ButtonBack");
        // Home is where ButtonAbout can be reached and ButtonBack cannot.
        if (!back && !Reach("ButtonAbout")) return "no button leads back";
        // With a way back, a stuck state holds off the tap until it clears; at home, its empty
        // text ends the wait.
        if (std::string stuck = WhatIsStuck(); !stuck.empty() || !back) return stuck;
        hand.Tap(*back);
        return "ButtonBack leads nowhere";
    };
    player.Frames(PauseFrames);
    player.WaitFor(
        [&] {
            const std::string obstacle = stepBack();
            return obstacle.empty() ? "" : Format("in {0}, {1}", Scenes::Active().name, obstacle);
        },
        PauseFrames);
}

void FindWayToWeapon(Player& player, Hand& hand, const std::string& weapon) {
    FindWayHome(player, hand);
    const auto stepOn = [&]() -> std::string {
        if (Reach("ButtonFiring")) return "";
        std::vector<std::string> buttons{weapon + "/ButtonPlay", weapon + "/ButtonDownload",
                                         "ModeChoice/ButtonMuseum"};
        // Comes last, so it is tapped only while none of the others can be reached.
        if (Reach(weapon + "/ButtonPrice")) buttons.push_back("ButtonMode");
        TapFirst(hand, buttons);
        return "it does not open";
    };
    player.WaitFor(stepOn, PauseFrames);
}

}  // namespace Zarn::Journeys
