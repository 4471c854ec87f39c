/*
 * Swaps sprites on images according to a selection, a toggle's state or the current language. The
 * toggle followers subscribe to onValueChanged and also apply the present state themselves, since
 * the event reports only later changes. The automation component edits other switchers in bulk,
 * and the help pager keeps a language index and a page index that are checked before each picture
 * is shown.
 */
#include "framework/ui/widgets/sprite_switchers.h"

#include <algorithm>

namespace Halvane {

void ChangeImage::Describe(Class<ChangeImage>& c) {
    c.Field<&ChangeImage::SelectedBackground>("SelectedBackground");
    c.Field<&ChangeImage::UnselectedBackground>("UnselectedBackground");
    c.Method<&ChangeImage::UpdateBackground>("UpdateBackground");
}

void ChangeImage::OnCreate() {
    image = Object().GetComponentInChildren<Image>(Inactive::Include);
    // The unselected sprite shows until something reports a selection.
    UpdateBackground(false);
}

void ChangeImage::UpdateBackground(bool selected) {
    if (image) UpdateBackgroundImage(selected, *image);
}

void ChangeImage::UpdateBackgroundImage(bool selected, Image& target) const {
    target.SetSprite(selected ? SelectedBackground : UnselectedBackground);
}

void ToggleChangeImage::OnCreate() {
    // The base must run first, as it finds the image that UpdateBackground writes to. It shows the
    // unselected sprite, which the toggle's real state then replaces.
    ChangeImage::OnCreate();
    if (Toggle* toggle = Object().GetComponent<Toggle>()) {
        toggle->onValueChanged.Subscribe(this, &ChangeImage::UpdateBackground);
        UpdateBackground(toggle->IsOn());
    }
}

void ExtendedSpriteState::Describe(Class<ExtendedSpriteState>& c) {
    c.Field<&ExtendedSpriteState::normalSprite>("normalSprite");
    c.Field<&ExtendedSpriteState::highlightedSprite>("highlightedSprite");
    c.Field<&ExtendedSpriteState::pressedSprite>("pressedSprite");
    c.Field<&ExtendedSpriteState::disabledSprite>("disabledSprite");
}

void ToggleChangeSprites::Describe(Class<ToggleChangeSprites>& c) {
    c.Field<&ToggleChangeSprites::toggleOn>("toggleOn");
    c.Field<&ToggleChangeSprites::toggleOff>("toggleOff");
    c.Field<&ToggleChangeSprites::useFromOtherStateIfUndefined>("useFromOtherStateIfUndefined");
}

void ToggleChangeSprites::OnEnable() {
    toggle = Object().GetComponent<Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.Subscribe(this, &ToggleChangeSprites::UpdateSprites);
    // The toggle may have changed while this was disabled and unsubscribed, so its state is
    // applied afresh on each enabling.
    UpdateSprites(toggle->IsOn());
}

void ToggleChangeSprites::OnDisable() {
    if (toggle) toggle->onValueChanged.Unsubscribe(this);
}

void ToggleChangeSprites::UpdateSprites(bool isOn) {
    if (!toggle) return;
    const ExtendedSpriteState& own = isOn ? toggleOn : toggleOff;
    const ExtendedSpriteState& other = isOn ? toggleOff : toggleOn;
    // Takes the state's own sprite, or the other state's if that is empty and borrowing is
    // allowed. With the toggle on, no pressedSprite in toggleOn and one in toggleOff, the latter
    // is used; without borrowing the result is null.
    const auto pick = [&](auto sprite) {
        return own.*sprite || !useFromOtherStateIfUndefined ? own.*sprite : other.*sprite;
    };
    if (toggle->transition == Selectable::Transition::SpriteSwap) {
        toggle->SetSprites({.highlighted = pick(&ExtendedSpriteState::highlightedSprite),
                            .pressed = pick(&ExtendedSpriteState::pressedSprite),
                            .disabled = pick(&ExtendedSpriteState::disabledSprite)});
    }
    // The normal sprite is not borrowed from the other state: when it is empty, the image keeps
    // what it shows.
    if (Image* image = Object().GetComponent<Image>(); image && own.normalSprite)
        image->SetSprite(own.normalSprite);
}

void ToggleChangeSpritesAutomation::Describe(Class<ToggleChangeSpritesAutomation>& c) {
    c.Method<&ToggleChangeSpritesAutomation::UpgradeComponents>("UpgradeComponents");
    c.Method<&ToggleChangeSpritesAutomation::ReplaceValues>("ReplaceValues");
}

void ToggleChangeSpritesAutomation::UpgradeComponents() {
    for (ToggleChangeImage* old : Object().GetComponentsInChildren<ToggleChangeImage>(Inactive::Include)) {
        // The old component holds the sprites, so they are copied before it is destroyed. The
        // highlighted, pressed and disabled sprites are not filled in here.
        auto& upgraded = old->Object().AddComponent<ToggleChangeSprites>();
        upgraded.toggleOn.normalSprite = old->SelectedBackground;
        upgraded.toggleOff.normalSprite = old->UnselectedBackground;
        old->Destroy();
    }
}

void ToggleChangeSpritesAutomation::ReplaceValues() {
    // This only stores the new sets; each switcher shows them when its UpdateSprites next runs.
    // Meeting this component itself in the search changes nothing.
    for (ToggleChangeSprites* each : Object().GetComponentsInChildren<ToggleChangeSprites>()) {
        each->toggleOn = toggleOn;
        each->toggleOff = toggleOff;
    }
}

void ChangeHelpImage::ImageLocalization::Describe(Class<ImageLocalization>& c) {
    c.Field<&ImageLocalization::Language>("Language");
    c.Field<&ImageLocalization::Images>("Images");
}

void ChangeHelpImage::Describe(Class<ChangeHelpImage>& c) {
    c.Field<&ChangeHelpImage::Images>("Images");
    c.Method<static_cast<void (ChangeHelpImage::*)(bool)>(&ChangeHelpImage::UpdateBackground)>(
        "UpdateBackground");
    c.Method<static_cast<void (ChangeHelpImage::*)()>(&ChangeHelpImage::UpdateBackground)>(
        "UpdateBackground");
    c.Method<&ChangeHelpImage::UpdateBackgroundReset>("UpdateBackgroundReset");
}

void ChangeHelpImage::OnLanguageChanged() {
    const Ref<Language> language = localization->CurrentLanguage();
    const auto found =
        language ? std::ranges::find(Images, language->name, &ImageLocalization::Language) : Images.end();
    // With no language, or one that has no entry, the previous index stays. The page index is kept
    // as well, so a reader stays on the same page number across languages.
    if (found != Images.end()) currentLanguage = found - Images.begin();
    UpdateBackground();
}

void ChangeHelpImage::UpdateBackground(bool forward) {
    if (const size_t pages = currentLanguage < Images.size() ? Images[currentLanguage].Images.size() : 0) {
        // With 3 pages, forward from 2 gives 0, and back from 0 gives 3 - 1 = 2. Replacing 0 by
        // the page count before subtracting keeps the unsigned index from wrapping below zero.
        current = forward ? (current + 1 < pages ? current + 1 : 0) : (current > 0 ? current : pages) - 1;
    }
    UpdateBackground();
}

void ChangeHelpImage::UpdateBackgroundReset() {
    current = 0;
    UpdateBackground();
}

void ChangeHelpImage::UpdateBackground() {
    // The language is checked first because the page check indexes by it. A failed check logs a
    // warning and leaves the picture as it was.
    if (currentLanguage >= Images.size()) return Log::Warning("Invalid language index");
    if (current >= Images[currentLanguage].Images.size()) return Log::Warning("Invalid image index");
    if (Image* image = Object().GetComponentInChildren<Image>(Inactive::Include)) {
        image->SetSprite(Images[currentLanguage].Images[current]);
    }
}

}  // namespace Halvane
