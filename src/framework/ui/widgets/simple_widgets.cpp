/*
 * Small scene components that react to a lifecycle call or to a method invoked by name. The image
 * and text copiers share one pattern: a static function resolves the target and the source, writes
 * the target and returns it, and the member methods store that result for the next call. A source
 * that yields nothing clears the target instead of leaving the old content.
 */
#include "framework/ui/widgets/simple_widgets.h"

#include "engine/device/app_services.h"
#include "framework/ui/helpers.h"

namespace Halvane {
namespace {

std::shared_ptr<Sprite> SpriteOf(const Image* image) { return image ? image->GetSprite() : nullptr; }

}  // namespace

void ForceInitialize::Describe(Class<ForceInitialize>& c) { c.Field<&ForceInitialize::Target>("Target"); }

void ForceInitialize::OnStart() {
    // An object that is already active is left alone, because the second call below would hide it.
    if (!Target || Target->ActiveSelf()) return;
    Target->SetActive(true);
    Target->SetActive(false);
}

void FullscreenToggle::Describe(Class<FullscreenToggle>& c) {
    c.Method<&FullscreenToggle::ToggleFullscreen>("ToggleFullscreen");
}

void FullscreenToggle::ToggleFullscreen() { App::SetFullScreen(!App::IsFullScreen()); }

void StagentActivityChangeEvent::Describe(Class<StagentActivityChangeEvent>& c) {
    c.Field<&StagentActivityChangeEvent::OnEnabled>("OnEnabled");
    c.Field<&StagentActivityChangeEvent::OnDisabled>("OnDisabled");
    c.Field<&StagentActivityChangeEvent::OnActivityChangedEvent>("OnActivityChangedEvent");
}

void StagentActivityChangeEvent::OnEnable() {
    OnEnabled.Raise();
    OnActivityChangedEvent.Raise(true);
}

void StagentActivityChangeEvent::OnDisable() {
    // The order mirrors OnEnable: there the plain event comes before the one with the flag, here
    // after it.
    OnActivityChangedEvent.Raise(false);
    OnDisabled.Raise();
}

void UpdateImageColor::Describe(Class<UpdateImageColor>& c) {
    c.Method<&UpdateImageColor::UpdateSolidColor>("UpdateSolidColor");
    c.Method<&UpdateImageColor::UpdateColorNoAlphaChange>("UpdateColorNoAlphaChange");
    c.Method<&UpdateImageColor::UpdateColorAlpha>("UpdateColorAlpha");
}

void UpdateImageFromObject::Describe(Class<UpdateImageFromObject>& c) {
    c.Field<&UpdateImageFromObject::Image>("Image");
    // The cast picks the member overload, as a static function has the same name. The variant with
    // a path is registered under that name too, and differs by its arguments.
    c.Method<static_cast<void (UpdateImageFromObject::*)(SceneObject*)>(&UpdateImageFromObject::UpdateImage)>(
        "UpdateImage");
    c.Method<&UpdateImageFromObject::UpdateImageAt>("UpdateImage");
    c.Method<&UpdateImageFromObject::UpdateImageFromSprite>("UpdateImageFromSprite");
}

Image* UpdateImageFromObject::UpdateImage(Tovra::Image* targetImage, SceneObject& targetObject,
                                          std::shared_ptr<Sprite> sourceSprite, SceneObject* sourceObject) {
    if (!targetImage) targetImage = targetObject.GetComponent<Tovra::Image>();
    // An explicit sprite wins, and the source object is searched only without one. If neither
    // gives a sprite, null is set and the target shows none.
    if (!sourceSprite && sourceObject)
        sourceSprite = SpriteOf(sourceObject->GetComponentInChildren<Tovra::Image>(Inactive::Include));
    if (targetImage) targetImage->SetSprite(std::move(sourceSprite));
    return targetImage;
}

void UpdateImageFromObject::UpdateImage(SceneObject* source) {
    // The image found on the own object is kept, so later calls skip the lookup; a null result is
    // looked up again next time.
    Image = UpdateImage(Image.Get(), Object(), nullptr, source);
}

void UpdateImageFromObject::UpdateImageAt(SceneObject* source, const std::string& localPath) {
    using namespace HelpersExtensions;
    // The source object is not passed on, so a missing source or image clears the target and does
    // not fall back to the source's first image.
    UpdateImageFromSprite(
        SpriteOf(source ? GetComponent<Tovra::Image>(*source, localPath, Report::AsError) : nullptr));
}

void UpdateImageFromObject::UpdateImageFromSprite(std::shared_ptr<Sprite> sourceImage) {
    Image = UpdateImage(Image.Get(), Object(), std::move(sourceImage), nullptr);
}

void UpdateTextFromObject::Describe(Class<UpdateTextFromObject>& c) {
    c.Field<&UpdateTextFromObject::TextField>("TextField");
    c.Method<static_cast<void (UpdateTextFromObject::*)(SceneObject*)>(&UpdateTextFromObject::UpdateText)>(
        "UpdateText");
}

Text* UpdateTextFromObject::UpdateText(Text* targetText, SceneObject& targetObject,
                                       std::optional<std::string> sourceText, SceneObject* sourceObject) {
    if (!targetText) targetText = targetObject.GetComponent<Text>();
    // Only an absent text falls back to the source object. An empty string counts as given and is
    // shown as it is.
    if (!sourceText && sourceObject) {
        if (const Text* shown = sourceObject->GetComponentInChildren<Text>(Inactive::Include))
            sourceText = shown->GetText();
    }
    if (targetText) targetText->SetText(sourceText.value_or(""));
    return targetText;
}

void UpdateTextFromObject::UpdateText(SceneObject* source) {
    TextField = UpdateText(TextField.Get(), Object(), std::nullopt, source);
}

}  // namespace Halvane
