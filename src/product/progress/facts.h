#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/localization/localization.h"
#include "product/progress/glory_points.h"

namespace Zarn {

/// A card about the weapon, which points unlock.
struct FactTemplate {
    static void Describe(Class<FactTemplate>& c);

    std::shared_ptr<Sprite> Image;          ///< On its button, once unlocked.
    std::shared_ptr<Sprite> DisabledImage;  ///< On its button until then.
    std::shared_ptr<Sprite> FactMainImage;
    std::shared_ptr<Sprite> NoEnoughGloryImage;  ///< Set by the panel.
    std::string Title;                           ///< A token.
    std::string Text;                            ///< A token.
    int PriceCoefficient = 0;
    std::string contentId;
};

/// Makes a button below its object for each fact.
class FactPanel final : public Behaviour {
public:
    static void Describe(Class<FactPanel>& c);

private:
    void OnStart() override;

    std::vector<FactTemplate> Facts;
    std::shared_ptr<Sprite> NoEnoughGloryImage;
    Ref<SceneObject> SpawnTemplate;
};

/// What a fact costs and whether it is bought, for the behaviours that offer it. They follow the points,
/// which change when it is bought wherever that is.
class FactOffer : public PimoBehaviourInject {
public:
    bool IsEnoughPoints() const { return gloryPoints->CurrentGloryPointsValue() >= Price(); }
    /// Does nothing when the points are not enough.
    void UnlockContent();

protected:
    template <class Offer>
    static void DescribeOffer(Class<Offer>& c) {
        c.template Inject<&Offer::localization>("localization");
        c.template Inject<&Offer::gloryContent>("gloryContent");
        c.template Inject<&Offer::gloryPoints>("gloryPoints");
    }

    int Price() const {
        return Saturated(int64_t(currentFact.PriceCoefficient) * gloryPoints->CurrentGloryCoefficient());
    }
    bool IsUnlocked() const { return gloryContent->IsContentUnlocked(currentFact.contentId); }
    /// "This card costs {0} points and you have {1}."
    std::string LackingPoints() const;
    virtual void Refresh() = 0;

    void OnEnable() override;
    void OnDisable() override { gloryPoints->OnPointsChanged.Unsubscribe(this); }

    std::shared_ptr<Localization> localization;
    std::shared_ptr<GloryContentManagerWrapper> gloryContent;
    std::shared_ptr<GloryPointsManager> gloryPoints;
    FactTemplate currentFact;
};

class FactButton final : public FactOffer {
public:
    static void Describe(Class<FactButton>& c);

    void Init(FactTemplate fact);
    /// Shows the fact, buying it first if need be, or else says how many points it takes.
    void OnClick();

private:
    void Refresh() override;

    Ref<Image> ButtonImage;
    Ref<Text> FactCostText;
    Ref<SceneObject> BorderActive, BorderDisable, LockImage, Cost;
};

/// A fact as the exhibit's About panel tells it: whole once it is bought, and else with its price and a
/// button that buys it.
class FactAbout final : public FactOffer {
public:
    static void Describe(Class<FactAbout>& c);

    void OnBuyClick();

private:
    void Refresh() override;

    FactTemplate Fact;
    Ref<Text> Story;
    Ref<SceneObject> BuyButton;
    Ref<Text> BuyText;
};

/// The panel in which a fact is read.
class FactsDemonstrationUI final : public Behaviour {
public:
    static void Describe(Class<FactsDemonstrationUI>& c);

    static inline Ref<FactsDemonstrationUI> Instance;

    void ShowPanelWithFact(std::string text, std::shared_ptr<Sprite> image, bool showShareButton,
                           std::string title = {});
    void ClosePanelClick() { Panel->SetActive(false); }

private:
    void OnCreate() override { Instance = this; }

    Ref<SceneObject> Panel, ShareButton;
    Ref<Text> FactTitle, FactText;
    Ref<Image> MainImage;
};

}  // namespace Zarn
