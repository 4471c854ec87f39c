/*
 * Fades interface graphics by the camera's distance from their target. On enabling, an element
 * records the graphics of its icon and its text with their colours. On each update it works out
 * their alpha anew from those records, `externalAlpha` and the camera's settings, or without the
 * settings when the camera has none. The settings can be interpolated field by field, and the
 * module registers the manager that drives the elements.
 */
#include "framework/ui/relative_to_camera/fader.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "framework/cameras/modules.h"
#include "framework/ui/helpers.h"

namespace Halvane {

void FaderSettings::FadeSettings::Describe(Class<FadeSettings>& c) {
    c.Field<&FadeSettings::minDistance>("minDistance");
    c.Field<&FadeSettings::maxDistance>("maxDistance");
    c.Field<&FadeSettings::minFadeValue>("minFadeValue");
    c.Field<&FadeSettings::maxFadeValue>("maxFadeValue");
}

void FaderSettings::FadeSettings::ApplyLerpToThis(const FadeSettings& from, const FadeSettings& to,
                                                  float normalizedTime) {
    // Each field depends only on its own counterparts, so `from` or `to` may be this very object.
    for (const auto value : {&FadeSettings::minDistance, &FadeSettings::maxDistance,
                             &FadeSettings::minFadeValue, &FadeSettings::maxFadeValue}) {
        this->*value = Lerp(from.*value, to.*value, normalizedTime);
    }
}

void FaderSettings::Describe(Class<FaderSettings>& c) {
    c.Field<&FaderSettings::icon>("icon");
    c.Field<&FaderSettings::text>("text");
}

void FaderSettings::ApplyLerpToThisImpl(const FaderSettings& from, const FaderSettings& to,
                                        float normalizedTime) {
    icon.ApplyLerpToThis(from.icon, to.icon, normalizedTime);
    text.ApplyLerpToThis(from.text, to.text, normalizedTime);
}

void FadeableUIElementPimoBehavior::Describe(Class<FadeableUIElementPimoBehavior>& c) {
    c.Field<&FadeableUIElementPimoBehavior::externalAlpha>("externalAlpha");
}

auto FadeableUIElementPimoBehavior::Collect(const SceneObject& object) -> std::vector<StoredData> {
    std::vector<StoredData> group;
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(Inactive::Include)) {
        group.push_back({graphic, graphic->GetColor()});
    }
    return group;
}

void FadeableUIElementPimoBehavior::OnEnable() {
    ElementPimoBehaviorImpl::OnEnable();
    const Button* button = Object().GetComponentInChildren<Button>();
    // Colours are collected only while a group is empty. Collecting them again on a later enabling
    // would take faded colours for the original ones.
    if (iconGraphics.empty() && button) iconGraphics = Collect(button->Object());
    if (!textGraphics.empty()) return;

    const auto graphics = Object().GetComponentsInChildren<Graphic>(Inactive::Include);
    const auto text =
        std::ranges::find(graphics, "Text", [](Graphic* each) { return each->Object().Name(); });
    // The text group stays empty in this case, so the next enabling searches again.
    if (text == graphics.end()) return HelpersExtensions::ReportMissing(*this, "Text");
    textGraphics = Collect((*text)->Object());
}

void FadeableUIElementPimoBehavior::ProcessUpdateImpl(Camera& cam, const FaderSettings* settings) {
    if (!settings) return ProcessExternalUpdate();
    Fade(iconGraphics, settings->icon, DistanceFrom(cam));
    // A text below the button is in both groups, and this second pass then decides its colour.
    Fade(textGraphics, settings->text, DistanceFrom(cam));
}

// With distances of 100 and 250, a `maxFadeValue` of 0 and an `externalAlpha` of 0.5, a graphic of
// alpha 0.8 seen from 175 is halfway: Lerp gives 0.4, and the factor makes it 0.2. Outside the
// range the comparisons fix the fraction at 0 or 1.
void FadeableUIElementPimoBehavior::Fade(const std::vector<StoredData>& group,
                                         const FaderSettings::FadeSettings& settings, float distance) const {
    const float fade = distance > settings.maxDistance
                           ? 1
                           : InverseLerp(settings.minDistance, settings.maxDistance, distance);
    for (const auto& [graphic, startColor] : group) {
        if (!graphic) continue;
        const float alpha =
            Lerp(startColor.a, settings.maxFadeValue, distance < settings.minDistance ? 0 : fade) *
            externalAlpha;
        graphic->SetColor(startColor.WithAlpha(alpha));
        graphic->SetEnabled(alpha > 0);
    }
}

void FadeableUIElementPimoBehavior::ProcessExternalUpdate() {
    for (const auto* group : {&iconGraphics, &textGraphics}) {
        for (const auto& [graphic, startColor] : *group) {
            if (!graphic) continue;
            // Starts from the recorded colour and not from the present one, so that repeated calls
            // do not multiply the factor up.
            graphic->SetColor(startColor * externalAlpha);
            graphic->SetEnabled(startColor.a > 0);
        }
    }
}

void FaderModule::Describe(Class<FaderModule>& c) { DependsOn<CameraManagerModule>(c); }

void FaderModule::RegisterTypes(Container& container) {
    // The manager is chosen by the type of settings, so faders do not share a list with the
    // scalers.
    container.RegisterType<ElementsManager<FaderSettings>>(Hierarchical());
}

}  // namespace Halvane
