/*
 * Offers fact cards for points and shows them. FactPanel clones one button per fact and hands it
 * over through Init, while FactAbout takes its single fact from its own field. Both buy through
 * FactOffer::UnlockContent and redraw in Refresh, which also runs whenever the points change.
 * FactButton sends its result, a fact or the shortage of points, to the shared
 * FactsDemonstrationUI; FactAbout writes into its own text.
 */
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
    // Each fact is taken by value, so setting its image and moving it away leave `Facts`
    // untouched.
    for (FactTemplate fact : Facts) {
        fact.NoEnoughGloryImage = NoEnoughGloryImage;
        SceneObject& card = SpawnTemplate->Clone(&Object());
        card.SetName(fact.contentId);
        card.SetActive(true);
        // Comes after the naming above, because the move empties the fact.
        card.RequireComponent<FactButton>().Init(std::move(fact));
    }
}

void FactOffer::OnEnable() {
    gloryPoints->OnPointsChanged.Subscribe(this, [this] { Refresh(); });
    // Changes of the points are not followed while disabled, so the view catches up here.
    Refresh();
}

std::string FactOffer::LackingPoints() const {
    return Format(localization->Localize("##noenoughhonor"), Price(), gloryPoints->CurrentGloryPointsValue());
}

// Does the whole purchase or none of it. With a PriceCoefficient of 5 and a glory coefficient of
// 10 the price is 50: 50 points buy the card, 49 return before anything is changed. The price is
// read once before the unlock, so the sum charged is not affected by what the unlock sets off.
void FactOffer::UnlockContent() {
    const auto together = gloryPoints->KeepTogether();
    if (!IsEnoughPoints()) return;
    // Bought before it is paid for, so that whatever follows the points sees it bought.
    const int price = Price();
    gloryContent->UnlockContent(currentFact.contentId, true);
    gloryPoints->SpendGloryPoints(price);
    Refresh();
    // The handler's weapon name begins the event's name, so without a handler no event is sent.
    if (const auto& progress = AchievementProgressHandler::Instance) {
        TaSendEvent::SendEvent(progress->WeaponName + "fact", {{"factId", currentFact.contentId}});
    }
}

void FactButton::Describe(Class<FactButton>& c) {
    DescribeOffer(c);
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
    // UnlockContent returns silently when the points fall short, so the state is asked again below
    // instead of being assumed. At a price of 50 with 30 points the second check still finds the
    // card locked, and the panel shows the shortage without a share button.
    if (!IsUnlocked()) UnlockContent();

    FactsDemonstrationUI& panel = *FactsDemonstrationUI::Instance;
    const std::string title = currentFact.Title.empty() ? "" : localization->Localize(currentFact.Title);
    if (IsUnlocked()) {
        panel.ShowPanelWithFact(localization->Localize(currentFact.Text), currentFact.FactMainImage, true,
                                title);
    } else {
        panel.ShowPanelWithFact(LackingPoints(), currentFact.NoEnoughGloryImage, false, title);
    }
}

void FactButton::Refresh() {
    // An assigned ButtonImage stands for the whole set: the borders, the lock and the cost are
    // used below without a check of their own.
    if (!ButtonImage) return;
    const bool unlocked = IsUnlocked();
    ButtonImage->SetSprite(unlocked ? currentFact.Image : currentFact.DisabledImage);
    BorderActive->SetActive(unlocked);
    BorderDisable->SetActive(!unlocked);
    Cost->SetActive(!unlocked);
    LockImage->SetActive(!unlocked);
    if (!unlocked) FactCostText->SetText(std::to_string(Price()));
}

void FactAbout::Describe(Class<FactAbout>& c) {
    DescribeOffer(c);
    c.Field<&FactAbout::Fact>("Fact");
    c.Field<&FactAbout::Story>("Story");
    c.Field<&FactAbout::BuyButton>("BuyButton");
    c.Field<&FactAbout::BuyText>("BuyText");
    c.Method<&FactAbout::OnBuyClick>("OnBuyClick");
}

// A shortage replaces the story's text until the next Refresh. After a purchase no redraw is
// needed here, as UnlockContent does it.
void FactAbout::OnBuyClick() {
    if (IsUnlocked()) return;
    if (!IsEnoughPoints()) {
        if (Story) Story->SetText(LackingPoints());
        return;
    }
    UnlockContent();
}

void FactAbout::Refresh() {
    // Must come first: IsUnlocked and Price read currentFact, which is empty until the scene's
    // fact is copied into it.
    currentFact = Fact;
    const bool unlocked = IsUnlocked();
    if (Story) {
        Story->SetText(unlocked ? localization->Localize(currentFact.Text)
                                : Format(localization->Localize("##factLocked"), Price()));
    }
    if (BuyButton) BuyButton->SetActive(!unlocked);
    if (BuyText) BuyText->SetText(Format(localization->Localize("##buyMainMenu"), Price()));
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
    // The title and the share button are optional, while the text, image and panel must be
    // assigned. The contents are set before the panel is activated, so it does not open on the
    // previous fact.
    if (FactTitle) FactTitle->SetText(std::move(title));
    FactText->SetText(std::move(text));
    MainImage->SetOverrideSprite(std::move(image));
    Panel->SetActive(true);
    if (ShareButton) ShareButton->SetActive(showShareButton);
}

}  // namespace Zarn
