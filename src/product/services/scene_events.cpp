/*
 * Carries out two actions, each of which walks a list set in the scene and switches its entries to
 * the state in activate, and describes the fields and a click method to the engine's reflection.
 */
#include "product/services/scene_events.h"

namespace Zarn {

void StagentsActivityAction::Describe(Class<StagentsActivityAction>& c) {
    c.Field<&StagentsActivityAction::objects>("objects");
    c.Field<&StagentsActivityAction::activate>("activate");
}

void StagentsActivityAction::Execute(IExecutionContext&) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(activate);
    }
}

void RendererActivityAction::Describe(Class<RendererActivityAction>& c) {
    c.Field<&RendererActivityAction::objects>("objects");
    c.Field<&RendererActivityAction::activate>("activate");
}

// Touches the renderers alone and leaves the active state of their objects as it is. Null entries
// are skipped.
void RendererActivityAction::Execute(IExecutionContext&) {
    for (const Ref<Renderer>& renderer : objects) {
        if (renderer) renderer->SetEnabled(activate);
    }
}

void LogFireBaseEventOnClick::Describe(Class<LogFireBaseEventOnClick>& c) {
    c.Field<&LogFireBaseEventOnClick::EventName>("EventName");
    c.Method<&LogFireBaseEventOnClick::OnClick>("OnClick");
}

}  // namespace Zarn
