#include "framework/ui/widgets/simple_widgets.h"

#include "engine/device/app_services.h"
#include "framework/ui/helpers.h"

namespace Halvane {
namespace {

std::shared_ptr<Sprite> SpriteOf(const Image* image) { return image ? image->GetSprite() : nullptr; }

}  // namespace

void ForceInitialize::Describe(Class<ForceInitialize>& c) { c.Field<&ForceInitialize::Target>("Target"); }

void ForceInitialize::OnStart() {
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
    c.Method<&UpdateImageFromObject::UpdateImage>("UpdateImage");
    c.Method<&UpdateImageFromObject::UpdateImageAt>("UpdateImage");
    c.Method<&UpdateImageFromObject::UpdateImageFromSprite>("UpdateImageFromSprite");
}

void UpdateImageFromObject::UpdateImage(SceneObject* source) {
    UpdateImageFromSprite(
        SpriteOf(source ? source->GetComponentInChildren<Tovra::Image>(Inactive::Include) : nullptr));
}

void UpdateImageFromObject::UpdateImageAt(SceneObject* source, const std::string& localPath) {
    using namespace HelpersExtensions;
    UpdateImageFromSprite(
        SpriteOf(source ? GetComponent<Tovra::Image>(*source, localPath, Report::AsError) : nullptr));
}

void UpdateImageFromObject::UpdateImageFromSprite(std::shared_ptr<Sprite> sourceImage) {
    if (!Image) Image = Object().GetComponent<Tovra::Image>();
    if (Image) Image->SetSprite(std::move(sourceImage));
}

void UpdateTextFromObject::Describe(Class<UpdateTextFromObject>& c) {
    c.Field<&UpdateTextFromObject::TextField>("TextField");
    c.Method<&UpdateTextFromObject::UpdateText>("UpdateText");
}

void UpdateTextFromObject::UpdateText(SceneObject* source) {
    if (!TextField) TextField = Object().GetComponent<Text>();
    const Text* shown = source ? source->GetComponentInChildren<Text>(Inactive::Include) : nullptr;
    if (TextField) TextField->SetText(shown ? shown->GetText() : "");
}

}  // namespace Halvane
