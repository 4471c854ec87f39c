#include "journey/way_home.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/di/root_context.h"
#include "journey/sight.h"
#include "product/shell/ui_settings.h"

namespace Zarn::Journeys {
namespace {

constexpr double PauseSeconds = 0.5;

/// What leaves a dialog, the most harmless first.
constexpr const char* DialogButtons[] = {"ButtonCancel", "ButtonClose",   "ButtonOk",  "ButtonContinue",
                                         "ButtonExit",   "ButtonConfirm", "ButtonGame"};

std::optional<Vec2> Reach(const char* name) {
    for (const SceneObject* object : FindObjects(name)) {
        if (const std::optional<Vec2> point = FindTapPoint(*object)) return point;
    }
    return std::nullopt;
}

/// Empty when nothing is.
std::string WhatIsStuck() {
    if (RootContext::GetContainer().Resolve<UISettings>()->UiLocked()) return "the interface stays locked";
    if (Input::CursorLocked()) return "the cursor stays locked";
    // Only the firing demonstration has slow motion.
    const bool maySlow = Scenes::Active().name.ends_with("_info_scene");
    return Time::Scale() == 1 || (maySlow && Time::Scale() > 0) ? ""
                                                                : Format("time stays at {0}", Time::Scale());
}

}  // namespace

void FindWayHome(Player& player, Hand& hand) {
    const auto stepBack = [&]() -> std::string {
        for (const char* name : DialogButtons) {
            if (const std::optional<Vec2> point = Reach(name)) {
                hand.Tap(*point);
                return Format("{0} leads nowhere", name);
            }
        }
        const std::optional<Vec2> back = Reach("ButtonBack");
        if (!back && !Reach("ButtonAbout")) return "no button leads back";
        if (std::string stuck = WhatIsStuck(); !stuck.empty() || !back) return stuck;
        hand.Tap(*back);
        return "ButtonBack leads nowhere";
    };
    player.Wait(PauseSeconds);
    player.WaitFor(
        [&] {
            const std::string obstacle = stepBack();
            return obstacle.empty() ? "" : Format("in {0}, {1}", Scenes::Active().name, obstacle);
        },
        static_cast<int>(PauseSeconds / Player::FrameSeconds));
}

}  // namespace Zarn::Journeys
