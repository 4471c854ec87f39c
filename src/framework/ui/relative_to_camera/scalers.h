#pragma once

#include "engine/ui/graphics/text.h"
#include "framework/di/module.h"
#include "framework/ui/relative_to_camera/elements.h"

namespace Halvane {

/// The distances between which an element goes from large to small.
struct ScaleRange {
    static void Describe(Class<ScaleRange>& c);

    /// 1 at the near end and closer, 0 at the far end and beyond.
    float Nearness(float distance) const;
    void LerpRange(const ScaleRange& from, const ScaleRange& to, float normalizedTime);

    float minScaleDistance = 0;
    float maxScaleDistance = 0;
};

struct ScalableSettings final : CameraDependentSettingsBase<ScalableSettings>, ScaleRange {
    static void Describe(Class<ScalableSettings>& c);
    void ApplyLerpToThisImpl(const ScalableSettings& from, const ScalableSettings& to, float normalizedTime);

    float minScale = 0;
    float maxScale = 0;
};

struct ScalerSettings final : CameraDependentSettingsBase<ScalerSettings>, ScaleRange {
    static void Describe(Class<ScalerSettings>& c);
    void ApplyLerpToThisImpl(const ScalerSettings& from, const ScalerSettings& to, float normalizedTime);

    Vec2 minSize{0};
    Vec2 maxSize{0};
};

class ScalableElementSettingsPimoBehavior final
    : public CameraDependentSettingsPimoBehavior<ScalableSettings> {};
class ScaleUICameraSettingsPimoBehavior final : public CameraDependentSettingsPimoBehavior<ScalerSettings> {};

/// Scales its object, and puts it as deep as its target is far.
class UIElementsScalerPimoBehavior final : public ElementPimoBehaviorImpl<ScalableSettings> {
public:
    float distance = 0;  ///< As last measured.

private:
    void OnCreate() override;
    void ProcessUpdateImpl(Camera& cam, const ScalableSettings* settings) override;

    Vec3 initialScale{1};
};

/// Sizes its rectangle, puts it as deep as its target is far, and shows that distance in "Distance/Text".
class RelativeToCameraCustomScalerElementPimoBehavior final : public ElementPimoBehaviorImpl<ScalerSettings> {
public:
    static void Describe(Class<RelativeToCameraCustomScalerElementPimoBehavior>& c);

    bool keepAspect = false;

private:
    void OnEnable() override;
    void ProcessUpdateImpl(Camera& cam, const ScalerSettings* settings) override;

    Ref<Text> distanceText;
    Vec2 initialSize{0};
};

namespace Scalable {
struct ScalerElementsModule final : Module {
    static void Describe(Class<ScalerElementsModule>& c);
    void RegisterTypes(Container& container) override;
};
}  // namespace Scalable

namespace Scaler {
struct ScalerElementsModule final : Module {
    static void Describe(Class<ScalerElementsModule>& c);
    void RegisterTypes(Container& container) override;
};
}  // namespace Scaler

}  // namespace Halvane
