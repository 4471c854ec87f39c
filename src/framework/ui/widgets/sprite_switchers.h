#pragma once

#include "engine/ui/controls/toggle.h"
#include "framework/localization/localizers.h"

namespace Halvane {

/// Shows one of two sprites on the first image at or below its object.
class ChangeImage : public UiBehaviour {
public:
    static void Describe(Class<ChangeImage>& c);

    void UpdateBackground(bool selected);
    void UpdateBackgroundImage(bool selected, Image& target) const;

    std::shared_ptr<Sprite> SelectedBackground;
    std::shared_ptr<Sprite> UnselectedBackground;

protected:
    void OnCreate() override;

private:
    Ref<Image> image;
};

/// Follows the toggle on its object.
class ToggleChangeImage final : public ChangeImage {
private:
    void OnCreate() override;
};

struct ExtendedSpriteState {
    static void Describe(Class<ExtendedSpriteState>& c);

    std::shared_ptr<Sprite> normalSprite, highlightedSprite, pressedSprite, disabledSprite;
};

/// Gives the toggle on its object one set of sprites while it is on, and another while it is off.
class ToggleChangeSprites : public Behaviour {
public:
    static void Describe(Class<ToggleChangeSprites>& c);

    void UpdateSprites(bool isOn);

    ExtendedSpriteState toggleOn;
    ExtendedSpriteState toggleOff;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool useFromOtherStateIfUndefined = true;
    Ref<Toggle> toggle;
};

/// For building scenes: changes the switchers at and below its object all at once.
class ToggleChangeSpritesAutomation final : public ToggleChangeSprites {
public:
    static void Describe(Class<ToggleChangeSpritesAutomation>& c);

    /// Replaces each ToggleChangeImage by a ToggleChangeSprites with the same two sprites.
    void UpgradeComponents();
    /// Gives each ToggleChangeSprites this one's sprites.
    void ReplaceValues();
};

/// Pages through help pictures, which each language has its own of.
class ChangeHelpImage final : public QuilLocalizationBehavior {
public:
    struct ImageLocalization {
        static void Describe(Class<ImageLocalization>& c);

        std::string Language;
        std::vector<std::shared_ptr<Sprite>> Images;
    };

    static void Describe(Class<ChangeHelpImage>& c);

    /// One page on or back, wrapping at the ends.
    void UpdateBackground(bool forward);
    /// The same: the page always shows on the pager's own image.
    void UpdateBackgroundImage(bool forward, Image&) { UpdateBackground(forward); }
    void UpdateBackgroundReset();
    /// Shows the current page.
    void UpdateBackground();

private:
    void OnLanguageChanged() override;

    std::vector<ImageLocalization> Images;
    size_t current = 0;
    size_t currentLanguage = 0;
};

}  // namespace Halvane
