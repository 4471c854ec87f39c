#pragma once

#include <map>

#include "framework/actions/actions_manager.h"
#include "framework/input/bindings.h"
#include "framework/input/input_system.h"

namespace Halvane {

/// Loads the bindings of one class as the actions manager is built, and invokes their actions for the rest of
/// the run. A binding whose action is missing, or does not fit its input, is logged and skipped.
template <class TBindingData>
class BindManager : public ActionsManagerExtension {
public:
    static void Describe(Class<BindManager>& c);

protected:
    struct BindActionContainer {
        Ref<HalvaneAction> action;
        TBindingData bind;
    };
    using BindList = CustomSortedList<std::shared_ptr<const BindActionContainer>, int>;

    virtual void Subscribe(HalvaneAction& action, const TBindingData& bind) = 0;
    /// Warns of those in `list` that have the same priority, and adds it all the same.
    void AddBind(BindList& list, HalvaneAction& action, const TBindingData& bind);

    std::shared_ptr<InputSystem> inputSystem;

private:
    void Init();

    std::shared_ptr<ActionsBindingsSerializer> actionsBindingsSerializer;
    Ref<ActionsManager> actionsManager;
};

class AxisBindManager final : public BindManager<AxisActionBinding>, public Axis::EventTarget {
public:
    static void Describe(Class<AxisBindManager>& c);

    void HandleEvent(Axis::Event& ev) override;

private:
    struct BoundAxis {
        BindList binds;
        std::optional<float> value;
    };

    void Subscribe(HalvaneAction& action, const AxisActionBinding& bind) override;

    std::map<std::string, BoundAxis, std::less<>> axes;
};

/// No module registers it.
class VirtualButtonsBindManager final : public BindManager<VirtualButtonActionBinding>,
                                        public VirtualButtons::EventTarget {
public:
    static void Describe(Class<VirtualButtonsBindManager>& c);

    void HandleEvent(VirtualButtons::Event& ev) override;

private:
    void Subscribe(HalvaneAction& action, const VirtualButtonActionBinding& bind) override;

    std::map<std::string, BindList, std::less<>> binds;
};

/// Every touch goes to every binding. Of two bindings with one priority, the second is refused.
class InputActionRawTouchBindManager final : public BindManager<RawTouchActionBinding>,
                                             public Touches::EventTarget {
public:
    static void Describe(Class<InputActionRawTouchBindManager>& c);

    void HandleEvent(Touches::Event& ev) override;

private:
    void Subscribe(HalvaneAction& action, const RawTouchActionBinding& bind) override;

    std::map<int, BindActionContainer> singleTouchBinds;
};

}  // namespace Halvane
