#pragma once

#include "engine/animation/animation.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/info_markers/info_markers_manager.h"
#include "framework/localization/localization.h"
#include "framework/localization/localization_settings.h"
#include "product/prelude.h"

namespace Zarn {

/// Takes up the language that the user chose or, on a first start, the device's.
class InitLocalization final : public PimoBehaviourInject {
public:
    static void Describe(Class<InitLocalization>& c);

private:
    static constexpr char FallbackLanguage[] = "English";

    void ChooseLanguage(Ref<Localization> localization, Ref<LocalizationSettings> record);
};

/// Puts the application's version into the text of its object.
class GUIVersion final : public Behaviour {
    void OnCreate() override;
};

/// Limits its scene's markers to some types.
class InfoMarkersSetFilterPimoBehavior final : public PimoBehaviourInject {
public:
    static void Describe(Class<InfoMarkersSetFilterPimoBehavior>& c);

private:
    void OnStart() override;

    std::shared_ptr<InfoMarkersManager> infoMarkersManager;
    std::optional<std::vector<std::string>> typeFilter;
};

/// For two buttons that each play a clip.
class InfoAnimsPlayer final : public Behaviour {
public:
    static void Describe(Class<InfoAnimsPlayer>& c);

    void ShootClick() { Anim->Play(shootAnimName); }
    void ChargeClick() { Anim->Play(chargeAnimName); }

private:
    Ref<Animation> Anim;
    std::string shootAnimName = "shot";
    std::string chargeAnimName = "charge";
};

/// One of a chain of panels.
class MuseumInfoPanel final : public Behaviour {
public:
    static void Describe(Class<MuseumInfoPanel>& c);

    /// Does nothing on the last.
    void OnNextButtonClick();

private:
    Ref<SceneObject> nextPanel;
};

/// Turns each of two objects to the opposite of its own state.
class SwitchState final : public Behaviour {
public:
    static void Describe(Class<SwitchState>& c);

    void ChangeState();

private:
    Ref<SceneObject> state1, state2;
};

class SetFullscreen final : public Behaviour {
public:
    static void Describe(Class<SetFullscreen>& c);

    void OnChangeFullscreen();
};

namespace Extensions {
/// A copy, which stays as it is while children come and go.
std::vector<SceneObject*> ChildrenAsList(const SceneObject& parent);
}  // namespace Extensions

}  // namespace Zarn
