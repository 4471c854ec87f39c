/*
 * Fits interface elements to their distance from the camera in two ways: one behaviour multiplies
 * its object's scale, the other sets the size of its rectangle. Both measure the distance and
 * write it as the object's depth before they look at the camera's settings; without settings the
 * scale or size stays as it was. ScaleRange turns the distance into a nearness that both use. Each
 * kind of settings has its own manager, registered by its own module.
 */
#include "framework/ui/relative_to_camera/scalers.h"

#include "framework/cameras/modules.h"
#include "framework/ui/helpers.h"

namespace Halvane {
namespace {

// Only z changes; x and y keep their present values.
void SetDepth(SceneObject& object, float depth) { object.SetPosition({Vec2(object.Position()), depth}); }

}  // namespace

void ScaleRange::Describe(Class<ScaleRange>& c) {
    c.Field<&ScaleRange::minScaleDistance>("minScaleDistance");
    c.Field<&ScaleRange::maxScaleDistance>("maxScaleDistance");
}

// With a range from 10 to 50, a distance of 20 is a quarter of the way out, so the nearness is
// 0.75.
float ScaleRange::Nearness(float distance) const {
    // An empty or reversed range becomes a step at `minScaleDistance`, which also avoids dividing
    // by a width of zero.
    if (maxScaleDistance <= minScaleDistance) return distance <= minScaleDistance ? 1 : 0;
    return 1 - InverseLerp(minScaleDistance, maxScaleDistance, distance);
}

void ScaleRange::LerpRange(const ScaleRange& from, const ScaleRange& to, float normalizedTime) {
    minScaleDistance = Lerp(from.minScaleDistance, to.minScaleDistance, normalizedTime);
    maxScaleDistance = Lerp(from.maxScaleDistance, to.maxScaleDistance, normalizedTime);
}

void ScalableSettings::Describe(Class<ScalableSettings>& c) {
    c.Field<&ScalableSettings::minScale>("minScale");
    c.Field<&ScalableSettings::maxScale>("maxScale");
}

void ScalableSettings::ApplyLerpToThisImpl(const ScalableSettings& from, const ScalableSettings& to,
                                           float normalizedTime) {
    LerpRange(from, to, normalizedTime);
    minScale = Lerp(from.minScale, to.minScale, normalizedTime);
    maxScale = Lerp(from.maxScale, to.maxScale, normalizedTime);
}

void ScalerSettings::Describe(Class<ScalerSettings>& c) {
    c.Field<&ScalerSettings::minSize>("minSize");
    c.Field<&ScalerSettings::maxSize>("maxSize");
}

void ScalerSettings::ApplyLerpToThisImpl(const ScalerSettings& from, const ScalerSettings& to,
                                         float normalizedTime) {
    LerpRange(from, to, normalizedTime);
    minSize = Lerp(from.minSize, to.minSize, normalizedTime);
    maxSize = Lerp(from.maxSize, to.maxSize, normalizedTime);
}

void UIElementsScalerPimoBehavior::OnCreate() {
    ElementPimoBehaviorImpl::OnCreate();
    // Taken once at creation. Each update multiplies this scale and not the present one, so the
    // factors of successive frames do not build up.
    initialScale = Object().LocalScale();
}

void UIElementsScalerPimoBehavior::ProcessUpdateImpl(Camera& cam, const ScalableSettings* settings) {
    distance = DistanceFrom(cam);
    SetDepth(Object(), distance);
    if (!settings) return;
    const float scale = (settings->maxScale - settings->minScale) * settings->Nearness(distance);
    Object().SetLocalScale(initialScale * std::min(std::max(scale, settings->minScale), settings->maxScale));
}

void RelativeToCameraCustomScalerElementPimoBehavior::Describe(
    Class<RelativeToCameraCustomScalerElementPimoBehavior>& c) {
    c.Field<&RelativeToCameraCustomScalerElementPimoBehavior::keepAspect>("keepAspect");
}

void RelativeToCameraCustomScalerElementPimoBehavior::OnEnable() {
    ElementPimoBehaviorImpl::OnEnable();
    distanceText = HelpersExtensions::GetComponent<Text>(Object(), "Distance/Text");
    // With `keepAspect`, the proportions of this size are the ones that are kept.
    initialSize = UiRect::Of(Object()).SizeDelta();
}

void RelativeToCameraCustomScalerElementPimoBehavior::ProcessUpdateImpl(Camera& cam,
                                                                        const ScalerSettings* settings) {
    const float distance = DistanceFrom(cam);
    SetDepth(Object(), distance);
    // The cast cuts off the fraction: 12.9 is shown as 12. Without a label the element is still
    // sized.
    if (distanceText) distanceText->SetText(std::to_string(static_cast<int>(distance)));
    if (!settings) return;

    const Vec2 growth = (settings->maxSize - settings->minSize) * settings->Nearness(distance);
    Vec2 size = glm::max(glm::min(growth, settings->maxSize), settings->minSize);
    if (keepAspect) {
        // The heights in the settings play no part here. With widths from 100 to 200 and a
        // nearness of 0.5 the width is 150, and an initial size of 80 by 40 then gives a height of
        // 75. An initial width of zero gives a height of zero instead of a division by zero.
        const float width = settings->minSize.x + growth.x;
        size = {Clamp(width, settings->minSize.x, settings->maxSize.x),
                initialSize.x == 0 ? 0 : width * initialSize.y / initialSize.x};
    }
    UiRect::Of(Object()).SetSizeDelta(size);
}

void Scalable::ScalerElementsModule::Describe(Class<ScalerElementsModule>& c) {
    DependsOn<CameraManagerModule>(c);
}

void Scalable::ScalerElementsModule::RegisterTypes(Container& container) {
    // Serves the elements that take ScalableSettings; the module of the same name in `Scaler` does
    // this for ScalerSettings.
    container.RegisterType<ElementsManager<ScalableSettings>>(Hierarchical());
}

void Scaler::ScalerElementsModule::Describe(Class<ScalerElementsModule>& c) {
    DependsOn<CameraManagerModule>(c);
}

void Scaler::ScalerElementsModule::RegisterTypes(Container& container) {
    container.RegisterType<ElementsManager<ScalerSettings>>(Hierarchical());
}

}  // namespace Halvane
