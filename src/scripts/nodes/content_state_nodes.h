#pragma once

#include "framework/content_states/content_states_manager.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

/// The base of nodes that take the name of an option. The first option of that name, in any group, is meant.
class ContentStateNode : public NodraLogicInject {
public:
    static void Describe(Class<ContentStateNode>& c);

protected:
    enum class IfMissing { Log, Ignore };

    ContentState* FindOption(std::string_view stateName, IfMissing ifMissing) const;

private:
    std::shared_ptr<ContentStatesManager> contentStatesManager;
};

class NodraAct_ActivateContentState final : public ContentStateNode {
public:
    void Switch(std::string_view stateName);
};

/// Answers once.
class NodraAct_IsActivateContentSubState final : public ContentStateNode {
public:
    void In(std::string_view stateName);

    Event<> OnActivated;
    Event<> OnDeactivated;
};

/// Answers at once, and again at each change.
class NodraAction_ContentStateActiveChanged final : public ContentStateNode {
public:
    /// Each call is one more subscription.
    void Listen(std::string_view stateName);

    Event<> OnActivate;
    Event<> OnDeactivate;
};

}  // namespace Zarn
