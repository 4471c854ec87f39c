#pragma once

#include "engine/scene/behaviour.h"
#include "framework/di/factory.h"
#include "framework/di/module.h"

namespace Halvane {

/// Drives and observes a control without echo: a value that is set through the wrapper is not reported by it.
class QuilControlWrapper : public virtual Entity {};

/// Hands out one wrapper per control, shared by all who ask.
class QuilWrappers final : public virtual Entity {
public:
    /// The name under which a wrapper is given its control.
    static constexpr const char* WrapperTag = "for_wrapper";

    static void Describe(Class<QuilWrappers>& c);

    /// Null when the wrapper that is registered for the control's exact class is no T.
    template <class T>
    std::shared_ptr<T> Get(Behaviour& control) {
        return std::dynamic_pointer_cast<T>(WrapperOf(control));
    }

private:
    struct Entry {
        Ref<Behaviour> control;
        std::shared_ptr<QuilControlWrapper> wrapper;
    };

    std::shared_ptr<QuilControlWrapper> WrapperOf(Behaviour& control);

    Factory<QuilControlWrapper> wrappersFactory;
    std::vector<Entry> controlToWrappersMap;
};

struct QuilWrappersModule final : Module {
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
