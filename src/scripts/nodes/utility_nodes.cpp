/*
 * Does small, separate jobs for a graph: sets the cursor, scales by screen density, clones
 * objects, writes a time as text, keeps named attachments on objects and sets the shadow distance.
 * The nodes here do not call each other. Where an object is needed, its absence is checked before
 * it is used.
 */
#include "scripts/nodes/utility_nodes.h"

#include "engine/device/screen.h"
#include "engine/render/cursor.h"
#include "engine/render/ground_shadow.h"
#include "product/shell/stagents_attachements.h"
#include "scripts/nodes/node_checks.h"

namespace Zarn {
namespace {

constexpr float ReferenceDpi = 300;
// An infinite time is cut to this as well, because casting a float beyond the range of int64_t is
// undefined.
constexpr float LongestTime = 1e9f;

}  // namespace

void NodraAct_SetCursor::In(std::shared_ptr<Texture> cursorImage, Vec2 hotSpot) {
    Cursor::Current() = {std::move(cursorImage), hotSpot};
}

float NodraAct_GetDPIMult::Calc(float mult, bool inverse) const {
    // A screen that reports no density counts as 300 dpi, which leaves `mult` unchanged both ways.
    // At 150 dpi, a `mult` of 2 gives 4, or 1 when inverse.
    const float dpi = Screen::ReportedDpi() > 0 ? Screen::ReportedDpi() : ReferenceDpi;
    return inverse ? dpi * mult / ReferenceDpi : ReferenceDpi * mult / dpi;
}

Ref<SceneObject> NodraAct_Instantinate::Instantinate(Ref<SceneObject> templateObject, bool activateItem) {
    out = static_cast<bool>(templateObject);
    if (!templateObject) {
        Log::Error("Can't instantinate object, no template specified");
        return nullptr;
    }
    SceneObject& instance = templateObject->Clone();
    if (activateItem) instance.SetActive(true);
    return instance;
}

std::string NodraAct_FloatToTime::In(float time, std::string_view format) const {
    // Unlike min, fmin also keeps NaN from the casts.
    const float length = std::fmin(std::abs(time), LongestTime);
    // Parts are cut off, not rounded: 75.5 gives 75 and 50, written "1:15:50" in the default
    // format. Minutes run on past 59, as there are no hours.
    const auto seconds = static_cast<int64_t>(length);
    const auto hundredths = static_cast<int>((length - static_cast<float>(seconds)) * 100);
    return (time < 0 ? "-" : "") +
           Format(format, seconds / 60, Format("{0:00}", seconds % 60), Format("{0:00}", hundredths));
}

void NodraAct_AddAttachmentToStagent::AddStagent(Ref<SceneObject> target, const std::string& name,
                                                 Ref<SceneObject> go) {
    if (HasObject(*this, target)) target->GetOrAddComponent<StagentsAttachements>().AddAttachement(name, go);
}

Ref<SceneObject> NodraAct_GetAttachmentFromStagent::GetStagent(Ref<SceneObject> target,
                                                               const std::string& name) {
    const auto* attachments = target ? target->GetComponent<StagentsAttachements>() : nullptr;
    if (attachments) return attachments->GetAttachement<SceneObject>(name);
    // Reached when the target or its component is missing; a name that is not there is left to
    // GetAttachement.
    Log::Error("StagentsAttachements not present in {0}", target ? target->Name() : "null");
    return nullptr;
}

void NodraAct_QualitySettingsSetShadowDistance::In(float value) { GroundShadow::SetDrawDistance(value); }

}  // namespace Zarn
