#pragma once

#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/localization/localization.h"

namespace Halvane {

class QuilLocalizationModule;

/// On the root of an interface: gives every control below it its localizer when it starts.
class QuilLocalization final : public PimoBehaviourInject {
public:
    static void Describe(Class<QuilLocalization>& c);

    void LocalizeiGUIControl(SceneObject& go);
    /// Inactive objects included.
    void LocalizeiGUIControlRecursive(SceneObject& go);

private:
    void OnStart() override { LocalizeiGUIControlRecursive(Object()); }

    std::shared_ptr<QuilLocalizationModule> module;
};

/// The base of behaviours that follow the language.
class QuilLocalizationBehavior : public PimoBehaviourInject {
public:
    static void Describe(Class<QuilLocalizationBehavior>& c);

    static bool IsNeedLocalization(std::string_view text) { return text.starts_with("##"); }

protected:
    /// An OnStart of a derived class calls this one last.
    void OnStart() override;
    /// Also called once at the start.
    virtual void OnLanguageChanged() {}

    std::shared_ptr<Localization> localization;
};

/// Keeps the text of its object in the current language, if that text is a token when it starts, and until
/// something else writes another text there.
class QuilTextLocalization : public QuilLocalizationBehavior {
public:
    static void Describe(Class<QuilTextLocalization>& c);

protected:
    void OnStart() override;
    void OnLanguageChanged() override;

private:
    std::string key;
    /// What the text showed when this last wrote it.
    std::string shown;
};

/// Also fits its rectangle to the text.
class QuilTextLocalizationInfoMarker final : public QuilTextLocalization {
private:
    void OnLanguageChanged() override;
};

/// Shows its object in some languages only.
class LocalizationSwitcher final : public PimoBehaviourInject {
public:
    static void Describe(Class<LocalizationSwitcher>& c);

    void LanguageChange();

private:
    void OnStart() override;

    std::shared_ptr<Localization> localization;
    std::vector<std::string> languages;         ///< Shown in these alone, if there are any.
    std::vector<std::string> languagesExpicit;  ///< Hidden in these.
};

}  // namespace Halvane
