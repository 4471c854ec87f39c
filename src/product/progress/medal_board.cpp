/*
 * Fills the medal displays of the menus from the medal store and the points manager. The weapon's
 * board and the list of bonuses read their values once, when they start, and do not follow later
 * changes. The share counter subscribes to its event instead and refreshes whenever that is raised
 * or its object is enabled. The time limits are filled in a frame later than the rest, because
 * they use the localized text as their template.
 */
#include "product/progress/medal_board.h"

#include <cmath>

namespace Zarn {
namespace {

// Shows one of the two images, never both. The counter is left untouched while the medal is
// locked; from 100 on it shows the infinity sign, so 99 is the largest number it has to fit.
void ShowMedal(int count, Image& locked, Image& unlocked, Text& counter) {
    locked.Object().SetActive(count <= 0);
    unlocked.Object().SetActive(count > 0);
    if (count > 0) counter.SetText(count < 100 ? std::to_string(count) : "∞");
}

/// The text may take the limit in minutes, as {0}, or in seconds, as {1}.
void ShowTimeLimit(Text& text, float minutes) {
    // The text on screen is its own template, so this works once: afterwards the placeholders are
    // gone. A limit of 2.5 minutes fills {0} with 2.5 and {1} with 150.
    text.SetText(Format(text.GetText(), minutes, std::lround(minutes * 60)));
}

}  // namespace

void WeaponMenuMedalsUI::Describe(Class<WeaponMenuMedalsUI>& c) {
    c.Inject<&WeaponMenuMedalsUI::achievementsSettingsManager>("achievementsSettingsManager");
    c.Inject<&WeaponMenuMedalsUI::gloryManager>("gloryManager");
    c.Field<&WeaponMenuMedalsUI::WeaponName>("WeaponName");
    c.Field<&WeaponMenuMedalsUI::Rank3Locked>("Rank3Locked");
    c.Field<&WeaponMenuMedalsUI::Rank3Unlocked>("Rank3Unlocked");
    c.Field<&WeaponMenuMedalsUI::Rank3Counter>("Rank3Counter");
    c.Field<&WeaponMenuMedalsUI::Rank2Locked>("Rank2Locked");
    c.Field<&WeaponMenuMedalsUI::Rank2Unlocked>("Rank2Unlocked");
    c.Field<&WeaponMenuMedalsUI::Rank2Counter>("Rank2Counter");
    c.Field<&WeaponMenuMedalsUI::Rank1Locked>("Rank1Locked");
    c.Field<&WeaponMenuMedalsUI::Rank1Unlocked>("Rank1Unlocked");
    c.Field<&WeaponMenuMedalsUI::Rank1Counter>("Rank1Counter");
    c.Field<&WeaponMenuMedalsUI::RankmLocked>("RankmLocked");
    c.Field<&WeaponMenuMedalsUI::RankmUnlocked>("RankmUnlocked");
    c.Field<&WeaponMenuMedalsUI::RankmCounter>("RankmCounter");
    c.Field<&WeaponMenuMedalsUI::RanknLocked>("RanknLocked");
    c.Field<&WeaponMenuMedalsUI::RanknUnlocked>("RanknUnlocked");
    c.Field<&WeaponMenuMedalsUI::RanknCounter>("RanknCounter");
    c.Field<&WeaponMenuMedalsUI::GloryPointsValueText>("GloryPointsValueText");
    c.Field<&WeaponMenuMedalsUI::MasterText>("MasterText");
    c.Field<&WeaponMenuMedalsUI::GrandMasterText>("GrandMasterText");
}

void WeaponMenuMedalsUI::OnStart() {
    // This is a copy, so medals earned later do not show until the board starts again. Asking for
    // a weapon that the store does not know adds an entry for it there.
    const WeaponProgress earned = achievementsSettingsManager->GetOrCreateWeaponData(WeaponName);
    // Counters and ranks are paired as in WeaponProgress::CounterOf; a change to one pairing has
    // to be made in both places. The images and counters are dereferenced unchecked, so all of
    // them must be assigned.
    ShowMedal(earned.UsedInAllModesCount, *Rank3Locked, *Rank3Unlocked, *Rank3Counter);
    ShowMedal(earned.HasDissasembledCount, *Rank2Locked, *Rank2Unlocked, *Rank2Counter);
    ShowMedal(earned.HasAssembledCount, *Rank1Locked, *Rank1Unlocked, *Rank1Counter);
    ShowMedal(earned.GameModeNoHintCount, *RankmLocked, *RankmUnlocked, *RankmCounter);
    ShowMedal(earned.GameModeNoHintNoMissesCount, *RanknLocked, *RanknUnlocked, *RanknCounter);
    // The balance and the time limits are optional, so a menu can leave these texts unassigned.
    if (GloryPointsValueText)
        GloryPointsValueText->SetText(std::to_string(gloryManager->CurrentGloryPointsValue()));
    // Both texts are needed: with one of them missing, neither limit is filled in.
    if (MasterText && GrandMasterText) StartRoutine(FillInGradeTimes());
}

Routine WeaponMenuMedalsUI::FillInGradeTimes() {
    co_await NextFrame{};  // By then the texts have localized themselves.
    // Filling these in during OnStart would be undone when localization replaces the text.
    ShowTimeLimit(*MasterText, achievementsSettingsManager->GradeMasterTime());
    ShowTimeLimit(*GrandMasterText, achievementsSettingsManager->GradeGrandMasterTime());
}

void WeaponMenuGloryBonusesUI::Describe(Class<WeaponMenuGloryBonusesUI>& c) {
    c.Inject<&WeaponMenuGloryBonusesUI::gloryManager>("gloryManager");
    c.Field<&WeaponMenuGloryBonusesUI::Specialist3Text>("Specialist3Text");
    c.Field<&WeaponMenuGloryBonusesUI::Specialist2Text>("Specialist2Text");
    c.Field<&WeaponMenuGloryBonusesUI::Specialist1Text>("Specialist1Text");
    c.Field<&WeaponMenuGloryBonusesUI::SpecialistmText>("SpecialistmText");
    c.Field<&WeaponMenuGloryBonusesUI::SpecialistgmText>("SpecialistgmText");
}

// The amounts depend on the coefficient at this moment, so it must be set before this starts. With
// a coefficient of 2, the third specialist's medal shows "+2". All five texts must be assigned.
void WeaponMenuGloryBonusesUI::OnStart() {
    Specialist3Text->SetText(Format("+{0}", gloryManager->Specialist3BonusValue()));
    Specialist2Text->SetText(Format("+{0}", gloryManager->Specialist2BonusValue()));
    Specialist1Text->SetText(Format("+{0}", gloryManager->Specialist1BonusValue()));
    SpecialistmText->SetText(Format("+{0}", gloryManager->SpecialistmBonusValue()));
    SpecialistgmText->SetText(Format("+{0}", gloryManager->SpecialistgmBonusValue()));
}

void ShareCountObjects::Describe(Class<ShareCountObjects>& c) {
    c.Inject<&ShareCountObjects::achievementsSettingsManager>("achievementsSettingsManager");
    c.Field<&ShareCountObjects::CountText>("CountText");
}

void ShareCountObjects::OnStart() {
    // Covers later changes; the first display comes from OnEnable.
    achievementsSettingsManager->OnShareCountChange.Subscribe(this, &ShareCountObjects::Refresh);
}

// With a maximum of 5, a count of 4 shows "4/5" and a count of 5 hides the object. Nothing here
// shows it again, and enabling it while the count is complete hides it once more. The museum
// mode's store reports the maximum, so there the object hides at once.
void ShareCountObjects::Refresh() {
    const int count = achievementsSettingsManager->GetShareCount();
    const int most = achievementsSettingsManager->MaxShareCount();
    if (count < most) {
        CountText->SetText(Format("{0}/{1}", count, most));
    } else {
        Object().SetActive(false);
    }
}

}  // namespace Zarn
