#pragma once

#include "framework/di/pimo_behaviour_inject.h"

namespace Halvane {

class InfoMarkersManager;

/// A labelled point in the scene.
class InfoMarker : public virtual Entity {
public:
    virtual Vec3 Position() const = 0;
    virtual const std::string& Caption() const { return caption; }
    /// Its category: what the type filter tests, and what picks its label's template. Fixed while registered.
    const std::string& Type() const { return type; }
    const std::string& Description() const { return description; }
    const std::string& Uri() const { return uri; }
    /// Optional: the label shows it in place of its picture.
    const std::string& ShortCaption() const { return shortCaption; }
    /// The part that it labels, on whose seen surface its label's dot stands; none for a bare point.
    virtual const SceneObject* Part() const { return nullptr; }

    std::string ToString() const { return Format("{0}:{1}", Type(), Caption()); }

    Event<> OnPositionChanged;
    std::string type;
    std::string caption;
    std::string description;
    std::string uri;
    std::string shortCaption;
};

/// A marker that code makes, owns and registers.
class InfoMarkerImpl final : public InfoMarker {
public:
    Vec3 Position() const override { return position; }
    void SetPosition(Vec3 value);

    Vec3 position{0};
};

/// A marker on a scene object, registered while it is enabled. Without a caption it has the object's name.
class InfoMarkerPimoBehImpl final : public PimoBehaviourInject, public InfoMarker {
public:
    static void Describe(Class<InfoMarkerPimoBehImpl>& c);

    Vec3 Position() const override { return Object().Position(); }
    const std::string& Caption() const override { return caption.empty() ? Object().Name() : caption; }
    /// `part`, or else its own object when that draws a mesh, or what is below it does.
    const SceneObject* Part() const override;

    /// Set by code that marks a part from an object of its own.
    Ref<SceneObject> part;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<InfoMarkersManager> infoMarkersManager;
};

namespace InfoMarkersSortHelper {
/// Below, at or above zero: markers of one type by caption, others by the order of types in the resource
/// "InfoMarkersSortSettings", and equal where that says nothing.
int SortComparison(const InfoMarker& xInfoMarker, const InfoMarker& yInfoMarker);
}  // namespace InfoMarkersSortHelper

}  // namespace Halvane
