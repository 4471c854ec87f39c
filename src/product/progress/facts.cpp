#include "product/progress/facts.h"

#include "product/progress/achievement_progress_handler.h"
#include "product/services/analytics.h"

namespace Zarn {

void FactTemplate::Describe(Class<FactTemplate>& c) {
    c.Field<&FactTemplate::Image>("Image");
    c.Field<&FactTemplate::DisabledImage>("DisabledImage");
    c.Field<&FactTemplate::FactMainImage>("FactMainImage");
    c.Field<&FactTemplate::Title>("Title");
    c.Field<&FactTemplate::Text>("Text");
    c.Field<&FactTemplate::PriceCoefficient>("PriceCoefficient");
    c.Field<&FactTemplate::contentId>("contentId");
}

void FactPanel::Describe(Class<FactPanel>& c) {
    c.Field<&FactPanel::Facts>("Facts");
    c.Field<&FactPanel::NoEnoughGloryImage>("NoEnoughGloryImage");
    c.Field<&FactPanel::SpawnTemplate>("SpawnTemplate");
}

void FactPanel::OnStart() {
    for (FactTemplate fact : Facts) {
        fact.NoEnoughGloryImage = NoEnoughGloryImage;
        SceneObject& card = SpawnTemplate->Clone(&Object());
        card.SetName(fact.contentId);
        card.SetActive(true);
        card.RequireComponent<FactButton>().Init(std::move(fact));
    }
}

void FactButton::Describe(Class<FactButton>& c) {
    c.Inject<&FactButton::localization>("localization");
    c.Inject<&FactButton::gloryContent>("gloryContent");
    c.Inject<&FactButton::gloryPoints>("gloryPoints");
    c.Field<&FactButton::ButtonImage>("ButtonImage");
    c.Field<&FactButton::FactCostText>("FactCostText");
    c.Field<&FactButton::BorderActive>("BorderActive");
    c.Field<&FactButton::BorderDisable>("BorderDisable");
    c.Field<&FactButton::LockImage>("LockImage");
    c.Field<&FactButton::Cost>("Cost");
    c.Method<&FactButton::OnClick>("OnClick");
}

void FactButton::Init(FactTemplate fact) {
    currentFact = std::move(fact);
    Refresh();
}

void FactButton::OnClick() {
    if (!IsUnlocked()) UnlockContent();

    FactsDemonstrationUI& panel = *FactsDemonstrationUI::Instance;
    const std::string title = currentFact.Title.empty() ? "" : localization->Localize(currentFact.Title);
    if (IsUnlocked()) {
        panel.ShowPanelWithFact(localization->Localize(currentFact.Text), currentFact.FactMainImage, true,
                                title);
    } else {
        const int balance = gloryPoints->CurrentGloryPointsValue();
        panel.ShowPanelWithFact(Format(localization->Localize("##noenoughhonor"), Price(), balance),
                                currentFact.NoEnoughGloryImage, false, title);
    }
}

void FactButton::UnlockContent() {
    const auto together = gloryPoints->KeepTogether();
    if (!gloryPoints->SpendGloryPoints(Price())) return;
    gloryContent->UnlockContent(currentFact.contentId, true);
    Refresh();
    if (const auto& progress = AchievementProgressHandler::Instance) {
        TaSendEvent::SendEvent(progress->WeaponName + "fact", {{"factId", currentFact.contentId}});
    }
}

void FactButton::Refresh() {
    const bool unlocked = IsUnlocked();
    ButtonImage->SetSprite(unlocked ? currentFact.Image : currentFact.DisabledImage);
    BorderActive->SetActive(unlocked);
    BorderDisable->SetActive(!unlocked);
    if (unlocked) {
        Cost->SetActive(false);
        LockImage->SetActive(false);
    } else {
        FactCostText->SetText(std::to_string(Price()));
    }
}

void FactsDemonstrationUI::Describe(Class<FactsDemonstrationUI>& c) {
    c.Field<&FactsDemonstrationUI::Panel>("Panel");
    c.Field<&FactsDemonstrationUI::ShareButton>("ShareButton");
    c.Field<&FactsDemonstrationUI::FactTitle>("FactTitle");
    c.Field<&FactsDemonstrationUI::FactText>("FactText");
    c.Field<&FactsDemonstrationUI::MainImage>("MainImage");
    c.Method<&FactsDemonstrationUI::ClosePanelClick>("ClosePanelClick");
}

void FactsDemonstrationUI::ShowPanelWithFact(std::string text, std::shared_ptr<Sprite> image,
                                             bool showShareButton, std::string title) {
    if (FactTitle) FactTitle->SetText(std::move(title));
    FactText->SetText(std::move(text));
    MainImage->SetOverrideSprite(std::move(image));
    Panel->SetActive(true);
    if (ShareButton) ShareButton->SetActive(showShareButton);
}

}  // namespace Zarn
