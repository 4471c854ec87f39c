#include "product/assembly_game/achievements_results.h"

namespace Zarn {
namespace {

struct Outcome {
    AchievementType type;
    AchieventFinishResult result;
};

/// The ends of the tokens, by AchievementType. Some medals share their greetings.
constexpr std::array ResultKeys{"3", "2", "1", "m", "gm"};
constexpr std::array GreetingKeys{"3", "2", "2", "m", "m"};

std::optional<Outcome> Judge(AchievementProgressHandler& progress, GamePlayType playType) {
    using enum AchievementType;
    // The counters include the run that has just ended.
    const auto earned = [](AchievementType type, int count) {
        return Outcome{type,
                       count <= 1 ? AchieventFinishResult::FirstAcvieved : AchieventFinishResult::Confirmed};
    };
    const WeaponProgress counts = progress.GetAchievementData();
    if (progress.HasCompletedNoMissClicks()) return earned(grandmaster, counts.GameModeNoHintNoMissesCount);
    if (progress.HasCompletedNoHint()) return earned(master, counts.GameModeNoHintCount);
    if (progress.HasCompletedDissasemble()) return earned(specialist2, counts.HasDissasembledCount);
    if (progress.HasCompletedAssemble()) return earned(specialist1, counts.HasAssembledCount);
    if (progress.HasLearned()) return earned(specialist3, counts.UsedInAllModesCount);

    if (IsTimedGame(playType)) return Outcome{master, AchieventFinishResult::NeverAchieved};
    if (!IsTraining(playType)) return std::nullopt;
    return Outcome{IsAssembly(playType) ? specialist1 : specialist2, AchieventFinishResult::NeverAchieved};
}

}  // namespace

std::string AchievementsResultsLogic::GeneratePhaseForData(Localization& localization, AchievementType type,
                                                           AchieventFinishResult result, int remaining) {
    const auto say = [&](std::string token, const char* key) { return localization.Localize(token += key); };
    const char* key = ResultKeys.at(static_cast<size_t>(type));
    const char* greeting = GreetingKeys.at(static_cast<size_t>(type));
    if (result == AchieventFinishResult::NeverAchieved) {
        return say("##greetingFailed", greeting) + say("##fact1failed", key) + say("##opinionfailed", "");
    }
    return say("##greetingPassed", greeting) +
           say(result == AchieventFinishResult::FirstAcvieved ? "##fact1passed" : "##fact2passed", key) +
           say("##opinionpassed", key) + (remaining > 0 ? Format(say("##remainedInfo", key), remaining) : "");
}

void AchievementsResultsUI::Describe(Class<AchievementsResultsUI>& c) {
    c.Inject<&AchievementsResultsUI::settings>("settings");
    c.Inject<&AchievementsResultsUI::localization>("localization");
    c.Field<&AchievementsResultsUI::MainText>("MainText");
    c.Field<&AchievementsResultsUI::medal>("medal");
    c.Field<&AchievementsResultsUI::medalSprites>("medalSprites");
    c.Field<&AchievementsResultsUI::missedSprite>("missedSprite");
    c.Method<&AchievementsResultsUI::OnClick>("OnClick");
}

void AchievementsResultsUI::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
}

void AchievementsResultsUI::OnEnable() {
    const Ref<AchievementProgressHandler>& progress = AchievementProgressHandler::Instance;
    if (!progress) return Log::Error("no achievement progress found");
    const std::optional<Outcome> outcome = Judge(*progress, settings->gamePlayType());
    if (!outcome) return;

    MainText->SetText(AchievementsResultsLogic::GeneratePhaseForData(
        *localization, outcome->type, outcome->result,
        progress->GetRemainingAchievementProgress(outcome->type)));
    if (!medal) return;
    const bool missed = outcome->result == AchieventFinishResult::NeverAchieved;
    medal->SetSprite(missed ? missedSprite : medalSprites.at(static_cast<size_t>(outcome->type)));
}

}  // namespace Zarn
