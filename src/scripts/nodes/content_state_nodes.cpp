/*
 * Looks options up by name across the groups of the injected manager, then switches one on,
 * reports its state once, or reports it now and at later changes. All three nodes use the same
 * search, which gives null both without the manager and without a match, so each tests the pointer
 * before acting.
 */
#include "scripts/nodes/content_state_nodes.h"

#include "scripts/nodes/node_checks.h"

namespace Zarn {

void ContentStateNode::Describe(Class<ContentStateNode>& c) {
    c.Inject<&ContentStateNode::contentStatesManager>("contentStatesManager");
}

ContentState* ContentStateNode::FindOption(std::string_view stateName, IfMissing ifMissing) const {
    if (!HasService(*this, contentStatesManager)) return nullptr;
    for (const auto& group : contentStatesManager->States()) {
        for (const auto& option : group->Substates()) {
            if (option->Name() == stateName) return option.get();
        }
    }
    // IfMissing::Ignore silences only this message; a manager that was not injected is logged
    // either way.
    if (ifMissing == IfMissing::Log) Log::Error("State '{0}' not found", stateName);
    return nullptr;
}

void NodraAct_ActivateContentState::Switch(std::string_view stateName) {
    if (ContentState* option = FindOption(stateName, IfMissing::Log)) option->SetActive(true);
}

void NodraAct_IsActivateContentSubState::In(std::string_view stateName) {
    if (const ContentState* option = FindOption(stateName, IfMissing::Log)) {
        (option->Active() ? OnActivated : OnDeactivated).Raise();
    }
}

void NodraAction_ContentStateActiveChanged::Listen(std::string_view stateName) {
    ContentState* option = FindOption(stateName, IfMissing::Ignore);
    if (!option) return;
    const auto report = [this](const ContentState& state) {
        (state.Active() ? OnActivate : OnDeactivate).Raise();
    };
    // Subscribed before the first report, so that a change made by a graph while it handles that
    // report is heard too.
    option->OnActiveChanged.Subscribe(this, report);
    report(*option);
}

}  // namespace Zarn
