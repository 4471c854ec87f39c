/*
 * Picks the medal to talk about after a run and puts it into words and a picture. Judge turns the
 * progress handler's flags and counters into an Outcome; GeneratePhaseForData joins localized
 * sentences for it, taken from tables indexed by AchievementType; OnEnable shows the text and, if
 * there is an image for it, the medal. The order of the tables and of medalSprites must therefore
 * follow the enum's values.
 */
#include "product/assembly_game/achievements_results.h"

#include "product/assembly_game/game_timer.h"

namespace Zarn {
namespace {

// The medal to speak of, and whether it was won for the first time, won again or missed.
struct Outcome {
    AchievementType type;
    AchieventFinishResult result;
};

/// A token for each AchievementType.
using Table = std::array<std::string_view, 5>;
// clang-format off
constexpr Table GreetingPassedStrings{
    "##greetingPassed3", "##greetingPassed2", "##greetingPassed2", "##greetingPassedm", "##greetingPassedm"};
// Greetings are shared: the second and third entries are the same, and so are the last two.
constexpr Table GreetingFailedStrings{
    "##greetingFailed3", "##greetingFailed2", "##greetingFailed2", "##greetingFailedm", "##greetingFailedm"};
constexpr Table Fact1PassedStrings{
    "##fact1passed3", "##fact1passed2", "##fact1passed1", "##fact1passedm", "##fact1passedgm"};
// Used when the medal had been earned before; Fact1PassedStrings serves the first time.
constexpr Table Fact2PassedStrings{
    "##fact2passed3", "##fact2passed2", "##fact2passed1", "##fact2passedm", "##fact2passedgm"};
constexpr Table Fact1FailedStrings{
    "##fact1failed3", "##fact1failed2", "##fact1failed1", "##fact1failedm", "##fact1failedgm"};
constexpr Table OpinionPassedStrings{
    "##opinionpassed3", "##opinionpassed2", "##opinionpassed1", "##opinionpassedm", "##opinionpassedgm"};
// One token whatever the type, in a table so that `say` can look it up like the others.
constexpr Table OpinionFailedStrings{
    "##opinionfailed", "##opinionfailed", "##opinionfailed", "##opinionfailed", "##opinionfailed"};
// The text is a format that takes the number of weapons.
constexpr Table RemainedStrings{
    "##remainedInfo3", "##remainedInfo2", "##remainedInfo1", "##remainedInfom", "##remainedInfogm"};
// clang-format on

std::optional<Outcome> Judge(AchievementProgressHandler& progress, GamePlayType playType) {
    using enum AchievementType;
    // The counters include the run that has just ended.
    const auto earned = [](AchievementType type, int count) {
        // A count of 1 is this run alone, so the medal is new; 2 or more confirms it.
        return Outcome{type,
                       count <= 1 ? AchieventFinishResult::FirstAcvieved : AchieventFinishResult::Confirmed};
    };
    const WeaponProgress counts = progress.GetAchievementData();
    // The highest medal is tested first, because one run can earn several: a timed run under both
    // limits is announced as grandmaster, not master.
    if (progress.HasCompletedNoMissClicks()) return earned(grandmaster, counts.GameModeNoHintNoMissesCount);
    if (progress.HasCompletedNoHint()) return earned(master, counts.GameModeNoHintCount);
    if (progress.HasCompletedDissasemble()) return earned(specialist2, counts.HasDissasembledCount);
    if (progress.HasCompletedAssemble()) return earned(specialist1, counts.HasAssembledCount);
    if (progress.HasLearned()) return earned(specialist3, counts.UsedInAllModesCount);

    // Nothing was earned, so the medal that this kind of run aims at is named as missed. A run
    // that is neither timed nor training has no outcome.
    if (IsTimedGame(playType)) return Outcome{master, AchieventFinishResult::NeverAchieved};
    if (!IsTraining(playType)) return std::nullopt;
    return Outcome{IsAssembly(playType) ? specialist1 : specialist2, AchieventFinishResult::NeverAchieved};
}

}  // namespace

std::string AchievementsResultsLogic::GeneratePhaseForData(Localization& localization, AchievementType type,
                                                           AchieventFinishResult result, int remaining) {
    const auto say = [&](const Table& table) {
        // A type outside the five entries makes at throw.
        return localization.Localize(table.at(static_cast<size_t>(type)));
    };
    if (result == AchieventFinishResult::NeverAchieved) {
        return say(GreetingFailedStrings) + say(Fact1FailedStrings) + say(OpinionFailedStrings);
    }
    const Table& facts =
        result == AchieventFinishResult::FirstAcvieved ? Fact1PassedStrings : Fact2PassedStrings;
    // The sentences are joined with nothing between them, so any space must come from the
    // localized texts. With `remaining` at 0 the last one is left out.
    return say(GreetingPassedStrings) + say(facts) + say(OpinionPassedStrings) +
           (remaining > 0 ? Format(say(RemainedStrings), remaining) : "");
}

void AchievementsResultsUI::Describe(Class<AchievementsResultsUI>& c) {
    c.Inject<&AchievementsResultsUI::settings>("settings");
    c.Inject<&AchievementsResultsUI::localization>("localization");
    c.Inject<&AchievementsResultsUI::achievementsSettingsManager>("achievementsSettingsManager");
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
    // The text and the picture then stay as they were.
    if (!outcome) return;

    // The timed medals' sentences say their limits.
    MainText->SetText(GradeTimesText::Say(AchievementsResultsLogic::GeneratePhaseForData(
                                              *localization, outcome->type, outcome->result,
                                              progress->GetRemainingAchievementProgress(outcome->type)),
                                          *achievementsSettingsManager));
    if (!medal) return;
    const bool missed = outcome->result == AchieventFinishResult::NeverAchieved;
    // medalSprites needs an entry for this type, or at throws.
    medal->SetSprite(missed ? missedSprite : medalSprites.at(static_cast<size_t>(outcome->type)));
}

}  // namespace Zarn
