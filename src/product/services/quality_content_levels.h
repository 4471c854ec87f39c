#pragma once

#include "framework/di/pimo_behaviour_inject.h"
#include "product/services/quality.h"

namespace Zarn {

/// Switches the effects of those classes that are on or below the cameras under "SceneRoot".
struct PostEffectSettings {
    static void Describe(Class<PostEffectSettings>& c);
    void Apply() const;

    std::vector<std::string> postEffectNames{"ColorGrading"};
    bool postEffects = true;
};

struct QualitySettingsParams {
    static void Describe(Class<QualitySettingsParams>& c);
    void Apply() const;

    int masterTextureLimit = 0;  ///< Each step halves the sides of the models' textures.
};

/// One of the engine's own levels; the lowest, for a name that is none of them.
struct QualitySettingsLevels {
    static void Describe(Class<QualitySettingsLevels>& c);
    void Apply() const;

    std::string name = "High";
};

/// What one preset means.
struct QualityLevelPresetBase {
    static void Describe(Class<QualityLevelPresetBase>& c);
    virtual ~QualityLevelPresetBase() = default;
    virtual void Apply() const {}

    std::string name;
};

struct QualityLevelPresetMobile final : QualityLevelPresetBase {
    static void Describe(Class<QualityLevelPresetMobile>& c);
    void Apply() const override;

    PostEffectSettings postEffectSettings;
    QualitySettingsParams qualitySettingsParams;
};

struct QualityLevelPresetPC final : QualityLevelPresetBase {
    static void Describe(Class<QualityLevelPresetPC>& c);
    void Apply() const override { qualitySettingsLevels.Apply(); }

    QualitySettingsLevels qualitySettingsLevels;
};

/// Applies the preset whenever it changes, and to each new scene. The first one keeps its object for the run;
/// later ones destroy theirs.
class QualityContentLevels final : public PimoBehaviourInject {
public:
    static void Describe(Class<QualityContentLevels>& c);

    void SetQuality();
    static void SetQuality(const QualityLevelPresetBase& preset) { preset.Apply(); }
    /// Every platform goes by the mobile list. Null when that has no such name.
    const QualityLevelPresetBase* GetQualityLevelPreset(std::string_view name) const;

private:
    void OnCreate() override;

    static inline Ref<QualityContentLevels> instance;

    std::shared_ptr<QualitySettingsManager> qsManager;
    std::vector<QualityLevelPresetMobile> qualityLevelsMobile;
    std::vector<QualityLevelPresetPC> qualityLevelsPC;
};

class QualitySettingsScript final : public Behaviour {};

}  // namespace Zarn
