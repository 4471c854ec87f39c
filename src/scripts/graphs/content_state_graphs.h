#pragma once

#include "engine/graph_runtime/graph_host.h"
#include "engine/graph_runtime/standard_nodes.h"
#include "scripts/nodes/content_state_nodes.h"
#include "scripts/nodes/control_nodes.h"

// Both tie toggles to the options "Current" and "Future" of one group, and "Day" and "Night" of another. They
// follow the states from the start of the scene's GraphMaster on, also while their host is disabled.
namespace Zarn {

/// One toggle for each group.
class NodraGraph_ContentStates final : public Graph {
public:
    NodraGraph_ContentStates();

    ObjectVariable StageToggle{*this};  ///< On for "Current".
    ObjectVariable TimeToggle{*this};   ///< On for "Day".

private:
    void WireGroup(ObjectVariable& toggle, NodraAction_ContentStateActiveChanged& changes, const char* on,
                   const char* off);

    NodraAct_ActivateContentState activate;
    NodraAction_ContentStateActiveChanged stageChanges;
    NodraAction_ContentStateActiveChanged timeChanges;
    NodraAct_QuilSetToggleState setToggle;
};

/// One toggle for each option. They are also set from the states two frames after each time it is enabled.
class NodraGraph_ContentStatesSwitcher final : public Graph {
public:
    NodraGraph_ContentStatesSwitcher();

    ObjectVariable Stage2016{*this};  ///< "Current".
    ObjectVariable Stage2018{*this};  ///< "Future".
    ObjectVariable DayToggle{*this};
    ObjectVariable NightToggle{*this};

private:
    struct Option {
        ObjectVariable* toggle;
        const char* name;
    };
    /// Both watch the group's first option.
    struct GroupNodes {
        NodraAction_ContentStateActiveChanged changes;
        NodraAct_IsActivateContentSubState check;
    };

    void OnEnable() override { checkDelay.In(0, true); }
    void WireGroup(GroupNodes& group, Option first, Option second);
    void Show(Option active, Option inactive);

    NodraAct_ActivateContentState activate;
    GroupNodes stage;
    GroupNodes time;
    NodraAct_QuilSetToggleState setToggle;
    Delay checkDelay;
};

struct NodraGraph_ContentStates_Component final : HostOf<NodraGraph_ContentStates> {
    static void Describe(Class<NodraGraph_ContentStates_Component>& c);
};

struct NodraGraph_ContentStatesSwitcher_Component final : HostOf<NodraGraph_ContentStatesSwitcher> {
    static void Describe(Class<NodraGraph_ContentStatesSwitcher_Component>& c);
};

}  // namespace Zarn
