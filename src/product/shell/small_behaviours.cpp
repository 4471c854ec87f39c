/*
 * Holds small, independent behaviours for the menus and the museum, and a helper that lists an
 * object's children. Most react to a single click or to their creation. The language choice has
 * the most logic: it runs on injection, early in the creation order, and stores its result for
 * later starts.
 */
#include "product/shell/small_behaviours.h"

#include "engine/device/app_services.h"
#include "engine/device/device.h"
#include "engine/ui/graphics/text.h"
#include "product/content/version_desc.h"

namespace Zarn {

void InitLocalization::Describe(Class<InitLocalization>& c) {
    // Before whatever localizes a text as soon as it is created.
    c.Attribute(CreationOrder{-50});
    c.InjectMethod<&InitLocalization::ChooseLanguage>("ChooseLanguage");
}

void InitLocalization::ChooseLanguage(Ref<Localization> localization, Ref<LocalizationSettings> record) {
    // A stored choice wins over the device's language and is applied without a look at the list.
    if (!record->lang.empty()) {
        localization->SetCurrentLanguage(record->lang);
        return;
    }
    const std::string& spoken = Device::Current().systemLanguage;
    const bool offered = std::ranges::count(localization->GetLanguagesList(), spoken) != 0;
    // The name must match a listed one exactly. A device set to "German" gets German if that is
    // listed, and otherwise English.
    localization->SetCurrentLanguage(offered ? spoken : FallbackLanguage);
    // Without the dictionary of that language there is none, and the texts show their tokens.
    if (!localization->CurrentLanguage()) return;
    // Stored only once the language has really loaded; otherwise the record stays empty and the
    // next start chooses again.
    record->lang = localization->CurrentLanguage()->name;
    record->Save();
}

void GUIVersion::OnCreate() {
    if (Text* label = Object().GetComponent<Text>()) label->SetText(VersionDesc::Version());
}

void InfoMarkersSetFilterPimoBehavior::Describe(Class<InfoMarkersSetFilterPimoBehavior>& c) {
    c.Inject<&InfoMarkersSetFilterPimoBehavior::infoMarkersManager>("infoMarkersManager");
    c.Field<&InfoMarkersSetFilterPimoBehavior::typeFilter>("typeFilter");
}

void InfoMarkersSetFilterPimoBehavior::OnStart() {
    // Without a filter the manager is left as it is, which differs from passing an empty list.
    if (typeFilter) infoMarkersManager->SetTypeFilter(*typeFilter);
}

void InfoAnimsPlayer::Describe(Class<InfoAnimsPlayer>& c) {
    c.Field<&InfoAnimsPlayer::Anim>("Anim");
    c.Field<&InfoAnimsPlayer::shootAnimName>("shootAnimName");
    c.Field<&InfoAnimsPlayer::chargeAnimName>("chargeAnimName");
    c.Method<&InfoAnimsPlayer::ShootClick>("ShootClick");
    c.Method<&InfoAnimsPlayer::ChargeClick>("ChargeClick");
}

void MuseumInfoPanel::Describe(Class<MuseumInfoPanel>& c) {
    c.Field<&MuseumInfoPanel::nextPanel>("nextPanel");
    c.Method<&MuseumInfoPanel::OnNextButtonClick>("OnNextButtonClick");
}

void MuseumInfoPanel::OnNextButtonClick() {
    // Returns before hiding anything, so the last panel stays in view.
    if (!nextPanel) return;
    Object().SetActive(false);
    nextPanel->SetActive(true);
}

void SwitchState::Describe(Class<SwitchState>& c) {
    c.Field<&SwitchState::state1>("state1");
    c.Field<&SwitchState::state2>("state2");
    c.Method<&SwitchState::ChangeState>("ChangeState");
}

// The two are not forced to differ: if one starts on and the other off they swap, but if both
// start on they go off together.
void SwitchState::ChangeState() {
    state1->SetActive(!state1->ActiveSelf());
    state2->SetActive(!state2->ActiveSelf());
}

void SetFullscreen::Describe(Class<SetFullscreen>& c) {
    c.Method<&SetFullscreen::OnChangeFullscreen>("OnChangeFullscreen");
}

void SetFullscreen::OnChangeFullscreen() {
    App::SetFullScreen(!App::IsFullScreen());
    Log::Info("OnChangeFullscreen {0}", App::IsFullScreen());
}

// Takes direct children only, as plain pointers that do not keep them alive.
std::vector<SceneObject*> Extensions::ChildrenAsList(const SceneObject& parent) {
    std::vector<SceneObject*> children;
    for (const auto& child : parent.Children()) children.push_back(child.get());
    return children;
}

}  // namespace Zarn
