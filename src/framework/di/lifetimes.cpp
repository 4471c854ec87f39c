#include "framework/di/lifetimes.h"

#include "engine/core/exception.h"
#include "framework/di/overrides.h"

namespace Halvane {
namespace {

Event<> sceneScopeEnded;

}  // namespace

void LifetimeManager::Keep(const std::shared_ptr<Entity>& object, const char* complaint) {
    if (storedValue) throw InvalidOperationException(complaint + Type::Of(*object).FullName());
    storedValue = object;
}

void LifetimeSingleton::SetValue(BuildContext*, const std::shared_ptr<Entity>& object) {
    Keep(object, "Recreating singletone ");
}

void LifetimeHierarchical::SetValue(BuildContext* context, const std::shared_ptr<Entity>& object) {
    if (!context) return;
    Keep(object, "Recreating hierarchical object");
    while (context->Parent()) context = context->Parent();
    context->OnRelease.Subscribe(this, &LifetimeHierarchical::Forget);
}

void LifetimeExternalControll::Reset() { sceneScopeEnded.Raise(); }

void LifetimeExternalControll::SetValue(BuildContext* context, const std::shared_ptr<Entity>& object) {
    LifetimeSingleton::SetValue(context, object);
    sceneScopeEnded.Subscribe(this, &LifetimeExternalControll::Forget);
}

}  // namespace Halvane
