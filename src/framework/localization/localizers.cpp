/*
 * Attaches localizers to interface controls and keeps their texts, sizes and visibility in step
 * with the language. QuilLocalization walks the object tree and adds to each graphic the behaviour
 * that the module's table names for its class. Each behaviour then subscribes to LanguageChanged
 * and applies the current language at once.
 */
#include "framework/localization/localizers.h"

#include <algorithm>

#include "framework/localization/localization_modules.h"

namespace Halvane {

void QuilLocalization::Describe(Class<QuilLocalization>& c) { c.Inject<&QuilLocalization::module>("module"); }

void QuilLocalization::LocalizeiGUIControl(SceneObject& go) {
    const Graphic* graphic = go.GetComponent<Graphic>();
    // An object that already has a localizer is passed over, so walking the same tree again adds
    // no second one.
    if (!graphic || go.GetComponent<QuilLocalizationBehavior>()) return;
    if (const Type* localizer = module->GetLocalizationHandler(Type::Of(*graphic))) {
        // The table holds plain types, so a registered class that isn't a QuilLocalizationBehavior
        // makes this cast throw.
        dynamic_cast<QuilLocalizationBehavior&>(go.AddComponent(*localizer)).Inject();
    }
}

void QuilLocalization::LocalizeiGUIControlRecursive(SceneObject& go) {
    LocalizeiGUIControl(go);
    for (int i = 0; i < go.ChildCount(); ++i) LocalizeiGUIControlRecursive(go.Child(i));
}

void QuilLocalizationBehavior::Describe(Class<QuilLocalizationBehavior>& c) {
    c.Inject<&QuilLocalizationBehavior::localization>("localization");
}

void QuilLocalizationBehavior::OnStart() {
    localization->LanguageChanged.Subscribe(this, &QuilLocalizationBehavior::OnLanguageChanged);
    // The language was usually selected before this object started, so the first update can't wait
    // for the event.
    OnLanguageChanged();
}

void QuilTextLocalization::Describe(Class<QuilTextLocalization>& c) {
    c.Field<&QuilTextLocalization::key>("key");
}

void QuilTextLocalization::OnStart() {
    const Text* text = Object().GetComponent<Text>();
    if (text) shown = text->GetText();
    // A key stored in the field wins over the visible text.
    if (key.empty() && IsNeedLocalization(shown)) key = shown;
    // Comes last because it calls OnLanguageChanged, which needs both key and shown.
    QuilLocalizationBehavior::OnStart();
}

void QuilTextLocalization::OnLanguageChanged() {
    Text* text = Object().GetComponent<Text>();
    if (key.empty() || !text) return;
    // Whoever wrote something else since, such as a text formatted from the token, keeps it: a new token
    // is followed, anything else is left alone for good.
    if (text->GetText() != shown) {
        // With an empty key, every later call returns at the check above.
        if (!IsNeedLocalization(text->GetText())) return key.clear();
        key = text->GetText();
    }
    shown = localization->Localize(key);
    text->SetText(shown);
}

void QuilTextLocalizationInfoMarker::OnLanguageChanged() {
    QuilTextLocalization::OnLanguageChanged();
    const Text* text = Object().GetComponent<Text>();
    // Twice, because the height depends on the width.
    for (int pass = 0; text && pass < 2; ++pass) {
        text->Rectangle().SetSizeDelta({text->PreferredWidth(), text->PreferredHeight()});
    }
}

void LocalizationSwitcher::Describe(Class<LocalizationSwitcher>& c) {
    c.Inject<&LocalizationSwitcher::localization>("localization");
    c.Field<&LocalizationSwitcher::languages>("languages");
    c.Field<&LocalizationSwitcher::languagesExpicit>("languagesExpicit");
}

void LocalizationSwitcher::OnStart() {
    localization->LanguageChanged.Subscribe(this, &LocalizationSwitcher::LanguageChange);
    LanguageChange();
}

void LocalizationSwitcher::LanguageChange() {
    if (languages.empty() && languagesExpicit.empty()) return;
    const Ref<Language> language = localization->CurrentLanguage();
    const std::string current = language ? language->name : "";
    // Hiding wins: a language in both lists hides the object. With no current language the name is
    // "", which a filled list of shown languages normally lacks.
    Object().SetActive(std::ranges::count(languagesExpicit, current) == 0 &&
                       (languages.empty() || std::ranges::count(languages, current) != 0));
}

}  // namespace Halvane
