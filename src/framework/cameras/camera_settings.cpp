/*
 * Builds a camera settings holder from scene data: the single key names the class, and its value
 * supplies the fields.
 */
#include "framework/cameras/camera_settings.h"

#include "engine/core/format.h"

namespace Halvane {

std::shared_ptr<CameraSettingsHolder> CameraSettingsHolder::FromValue(const Value& value,
                                                                      ReadContext& context) {
    if (value.AsObject().size() != 1) throw FormatException("expected one class of camera settings");
    const auto& [name, fields] = value.AsObject().front();
    // Checked before creating anything, so an unknown, uncreatable or unrelated class ends in a
    // FormatException that quotes the name.
    const Type* type = Type::Find(name);
    if (!type || !type->CanCreate() || !type->DerivesFrom(TypeOf<CameraSettingsHolder>())) {
        throw FormatException(Format("\"{0}\" is no class of camera settings", name));
    }
    const std::shared_ptr<Entity> holder = type->Create();
    ReadFields(*holder, fields, context);
    return Share<CameraSettingsHolder>(holder);
}

}  // namespace Halvane
