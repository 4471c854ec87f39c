#include "framework/ui/pending_layout_manager.h"

#include <deque>

#include "engine/core/run_local.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace Halvane {
namespace {

constexpr char PendingLayoutManagerName[] = "PendingLayoutManager";

RunLocal<std::deque<Delegate<void()>>> updateDelegates;
Ref<SceneObject> managerObject;

}  // namespace

void PendingLayoutManager::AddRequest(const Delegate<void()>& del) {
    if (!managerObject) managerObject = Scenes::Find(PendingLayoutManagerName);
    if (!managerObject) managerObject = SceneObject::Create(PendingLayoutManagerName);
    managerObject->GetOrAddComponent<PendingLayoutManager>();
    updateDelegates->push_back(del);
}

void PendingLayoutManager::OnCreate() {
    Canvas::beforeLayout.Subscribe(this, &PendingLayoutManager::ProcessUpdates);
}

void PendingLayoutManager::ProcessUpdates() {
    for (int count = 0; count < UpdatesLimit && !updateDelegates->empty(); ++count) {
        const Delegate<void()> request = std::move(updateDelegates->front());
        updateDelegates->pop_front();
        Guarded(request);
    }
}

}  // namespace Halvane
