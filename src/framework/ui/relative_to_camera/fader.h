#pragma once

#include "engine/ui/graphics/graphic.h"
#include "framework/di/module.h"
#include "framework/ui/relative_to_camera/elements.h"

namespace Halvane {

struct FaderSettings final : CameraDependentSettingsBase<FaderSettings> {
    /// A graphic has its own alpha nearer than `minDistance`, and `maxFadeValue` beyond `maxDistance`.
    struct FadeSettings {
        static void Describe(Class<FadeSettings>& c);
        void ApplyLerpToThis(const FadeSettings& from, const FadeSettings& to, float normalizedTime);

        float minDistance = 100;
        float maxDistance = 250;
        float minFadeValue = 0;
        float maxFadeValue = 0;
    };

    static void Describe(Class<FaderSettings>& c);
    void ApplyLerpToThisImpl(const FaderSettings& from, const FaderSettings& to, float normalizedTime);

    FadeSettings icon;
    FadeSettings text;
};

class FadeableUICameraSettingsPimoBehavior final : public CameraDependentSettingsPimoBehavior<FaderSettings> {
};

/// Fades the graphics of its first button as the icon, and those of its first graphic named "Text" as the
/// text.
class FadeableUIElementPimoBehavior final : public ElementPimoBehaviorImpl<FaderSettings> {
public:
    static void Describe(Class<FadeableUIElementPimoBehavior>& c);

    /// Applies `externalAlpha` at once, as without settings.
    void ProcessExternalUpdate();

    /// A further factor, for others to set.
    float externalAlpha = 1;

private:
    struct StoredData {
        Ref<Graphic> graphics;
        Color startColor;
    };

    static std::vector<StoredData> Collect(const SceneObject& object);

    void OnEnable() override;
    void ProcessUpdateImpl(Camera& cam, const FaderSettings* settings) override;
    void Fade(const std::vector<StoredData>& group, const FaderSettings::FadeSettings& settings,
              float distance) const;

    std::vector<StoredData> iconGraphics;
    std::vector<StoredData> textGraphics;
};

struct FaderModule final : Module {
    static void Describe(Class<FaderModule>& c);
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
