/*
 * Applies the current quality preset to the graphics settings and the cameras of the scene. One
 * QualityContentLevels lives across scene loads and acts on two occasions: a change of preset and
 * a newly loaded scene. Each time it looks up the entry with the preset's name, whose parts then
 * set the post effects and the texture limit.
 */
#include "product/services/quality_content_levels.h"

#include "engine/render/camera.h"
#include "engine/render/quality_levels.h"
#include "engine/scene/scenes.h"

namespace Zarn {

void PostEffectSettings::Describe(Class<PostEffectSettings>& c) {
    c.Field<&PostEffectSettings::postEffectNames>("postEffectNames");
    c.Field<&PostEffectSettings::postEffects>("postEffects");
}

void PostEffectSettings::Apply() const {
    const SceneObject* root = Scenes::Find("SceneRoot");
    // A scene without an object of this name keeps its effects as they are.
    if (!root) return;
    // Inactive cameras are included, so one that is switched on later already has the right
    // effects.
    for (const Camera* camera : root->GetComponentsInChildren<Camera>(Inactive::Include)) {
        for (Component* effect : camera->Object().GetComponentsInChildren<Component>(Inactive::Include)) {
            // Compares the name of the component's actual class, so listing a base class does not
            // catch those derived from it.
            if (std::ranges::count(postEffectNames, ShortNameOf(typeid(*effect))) != 0)
                effect->SetEnabled(postEffects);
        }
    }
}

void QualitySettingsParams::Describe(Class<QualitySettingsParams>& c) {
    c.Field<&QualitySettingsParams::masterTextureLimit>("masterTextureLimit");
}

void QualitySettingsParams::Apply() const { Graphics::SetTextureLimit(masterTextureLimit); }

void QualitySettingsLevels::Describe(Class<QualitySettingsLevels>& c) {
    c.Field<&QualitySettingsLevels::name>("name");
}

void QualitySettingsLevels::Apply() const {
    const auto found = std::ranges::find(QualityLevels::Names, name);
    // An unknown name selects level 0; the second name in the list selects 1.
    QualityLevels::Select(found == QualityLevels::Names.end() ? 0 : found - QualityLevels::Names.begin());
}

void QualityLevelPresetBase::Describe(Class<QualityLevelPresetBase>& c) {
    c.Field<&QualityLevelPresetBase::name>("name");
}

void QualityLevelPresetMobile::Describe(Class<QualityLevelPresetMobile>& c) {
    c.Field<&QualityLevelPresetMobile::postEffectSettings>("postEffectSettings");
    c.Field<&QualityLevelPresetMobile::qualitySettingsParams>("qualitySettingsParams");
}

void QualityLevelPresetMobile::Apply() const {
    // Needs the scene's cameras to exist, unlike the texture limit, which is global.
    postEffectSettings.Apply();
    qualitySettingsParams.Apply();
}

void QualityLevelPresetPC::Describe(Class<QualityLevelPresetPC>& c) {
    c.Field<&QualityLevelPresetPC::qualitySettingsLevels>("qualitySettingsLevels");
}

void QualityContentLevels::Describe(Class<QualityContentLevels>& c) {
    c.Inject<&QualityContentLevels::qsManager>("qsManager");
    c.Field<&QualityContentLevels::qualityLevelsMobile>("qualityLevelsMobile");
    c.Field<&QualityContentLevels::qualityLevelsPC>("qualityLevelsPC");
}

void QualityContentLevels::OnCreate() {
    // A scene that is loaded again may bring another copy. It goes before it subscribes to
    // anything, so the first stays the one that reacts.
    if (instance) return Object().Destroy();
    // Must precede the lines below, which use the injected qsManager.
    PimoBehaviourInject::OnCreate();
    instance = this;
    qsManager->qualityPresetChanged.Subscribe(this, [this](QualityPreset) { SetQuality(); });
    // Post effects sit on the cameras of a scene, so a new scene needs them set again even when
    // the preset is unchanged.
    Scenes::Loaded.Subscribe(this, [this](const std::string&) { SetQuality(); });
    // Comes after the subscription, because Init raises the event when it takes up a preset, and
    // that applies it for the first time.
    qsManager->Init();
    Object().KeepAcrossLoads();
}

void QualityContentLevels::SetQuality() {
    if (qsManager->CurrentPreset() == QualityPreset::Undefined) return;
    // Without an entry of that name, the present settings stay.
    if (const auto* preset = GetQualityLevelPreset(qsManager->CurrentPresetName())) SetQuality(*preset);
}

const QualityLevelPresetBase* QualityContentLevels::GetQualityLevelPreset(std::string_view name) const {
    // The names must match exactly, including the case of letters.
    const auto found = std::ranges::find(qualityLevelsMobile, name, &QualityLevelPresetMobile::name);
    return found == qualityLevelsMobile.end() ? nullptr : &*found;
}

}  // namespace Zarn
