/*
 * Finds or makes the wrapper of a control, and keeps it for as long as the control lives.
 */
#include "framework/ui/wrappers/quil_wrappers.h"

namespace Halvane {

void QuilWrappers::Describe(Class<QuilWrappers>& c) {
    c.Inject<&QuilWrappers::wrappersFactory>("wrappersFactory");
}

std::shared_ptr<QuilControlWrapper> QuilWrappers::WrapperOf(Behaviour& control) {
    // The list owns its wrappers, so entries of controls that are gone would keep theirs alive.
    std::erase_if(controlToWrappersMap, [](const Entry& entry) { return !entry.control; });
    for (const Entry& entry : controlToWrappersMap) {
        if (entry.control.Get() == &control) return entry.wrapper;
    }
    const Overrides offer{std::make_shared<DowncastingOverride>(TypeOf<Behaviour>(), WrapperTag, control)};
    std::shared_ptr<QuilControlWrapper> wrapper = wrappersFactory(Type::Of(control).FullName(), offer);
    // A null is not remembered: the next request asks the factory again.
    if (wrapper) controlToWrappersMap.push_back({control, wrapper});
    return wrapper;
}

void QuilWrappersModule::RegisterTypes(Container& container) {
    container.DeclareType<QuilControlWrapper>();
    container.RegisterType<QuilWrappers>(Singleton());
}

}  // namespace Halvane
