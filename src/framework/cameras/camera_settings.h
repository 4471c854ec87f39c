#pragma once

#include "engine/reflect/class.h"
#include "framework/prelude.h"

namespace Halvane {

class CameraSettings : public virtual Entity {};

/// Placed on a camera, its settings replace the defaults in whatever the container builds for that camera.
///
/// In a scene file: `{ "OrbitViewCameraSettings": { "settings": { "maxDistance": 20 } } }`.
class CameraSettingsHolder : public virtual Entity {
public:
    static std::shared_ptr<CameraSettingsHolder> FromValue(const Value& value, ReadContext& context);

    /// A copy for each call, because some settings also hold running state.
    virtual std::shared_ptr<CameraSettings> GetSettings() const = 0;
};

template <std::derived_from<CameraSettings> Settings>
class CameraSettingsHolderOf : public CameraSettingsHolder {
public:
    std::shared_ptr<CameraSettings> GetSettings() const override {
        return std::make_shared<Settings>(settings);
    }

    Settings settings;
};

}  // namespace Halvane
