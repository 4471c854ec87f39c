/*
 * Runs a coroutine that raises NotifyEndFrame at the end of each frame, from injection until the
 * application quits or the object is gone.
 */
#include "framework/misc/end_frame_messager.h"

namespace Halvane {

void EndFrameMessagerImpl::Describe(Class<EndFrameMessagerImpl>& c) {
    c.InjectMethod<&EndFrameMessagerImpl::Initialize>("Initialize");
}

void EndFrameMessagerImpl::Initialize(Ref<ApplicationEvents> events, Ref<UpdateManager> updateManager) {
    applicationEvents = events;
    applicationEvents->ApplicationQuitHandlerRegister({this, &EndFrameMessagerImpl::OnQuit});
    // On the persistent object, or the notices would end with the first scene.
    updateManager->StartCoroutineImmediate(Notify(this));
}

Routine EndFrameMessagerImpl::Notify(Ref<EndFrameMessagerImpl> self) {
    while (self && !self->terminated) {
        co_await EndOfFrame{};
        // Checked again because the object may have gone during the wait. After OnQuit, a wait
        // already under way still raises once.
        if (self) self->NotifyEndFrame.Raise();
    }
}

void EndFrameMessagerImpl::OnQuit() {
    applicationEvents->ApplicationQuitHandlerUnregister({this, &EndFrameMessagerImpl::OnQuit});
    terminated = true;
}

}  // namespace Halvane
