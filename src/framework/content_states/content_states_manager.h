#pragma once

#include "framework/content_states/content_state.h"

namespace Halvane {

/// The content states of a scene. Resolving the ContentStatesSerializer fills it.
class ContentStatesManager : public virtual Entity {
public:
    virtual const std::vector<std::shared_ptr<ContentComboState>>& ComboStates() const = 0;
    /// The groups.
    virtual const ContentStateList& States() const = 0;

    virtual void Clear() = 0;
    virtual std::shared_ptr<ContentComboState> CreateComboState() = 0;
    virtual std::shared_ptr<ContentState> CreateState(std::string name) = 0;
    /// A group's options leave every combination with it.
    virtual void Remove(ContentState& state) = 0;
};

class ContentStatesManagerImplementation final : public ContentStatesManager {
public:
    static void Describe(Class<ContentStatesManagerImplementation>& c);

    const std::vector<std::shared_ptr<ContentComboState>>& ComboStates() const override {
        return comboStates;
    }
    const ContentStateList& States() const override { return root->Substates(); }

    void Clear() override;
    std::shared_ptr<ContentComboState> CreateComboState() override;
    std::shared_ptr<ContentState> CreateState(std::string name) override;
    void Remove(ContentState& state) override;

private:
    Factory<ContentComboState> comboStateFactory;
    std::shared_ptr<ContentState> root;
    std::vector<std::shared_ptr<ContentComboState>> comboStates;
};

/// Turns a list of states into the index of the one that is active. Of several, the one of the highest
/// priority wins, and of equals the first.
class ContentStateSwitcher : public virtual Entity {
public:
    /// -1 when none is active, and -2 until the list first changes.
    virtual int ActiveState() const = 0;
    virtual const ContentStateList& States() const = 0;

    virtual void AddState(std::shared_ptr<ContentState> state) = 0;
    virtual void RemoveState(ContentState& state) = 0;
    virtual void Clear() = 0;

    Event<int> OnStateChanged;
};

class ContentStateSwitcherImplementation final : public ContentStateSwitcher {
public:
    int ActiveState() const override { return activeState; }
    const ContentStateList& States() const override { return stateList; }

    void AddState(std::shared_ptr<ContentState> state) override;
    void RemoveState(ContentState& state) override;
    void Clear() override;

private:
    void OnActiveChanged(ContentState&) { Recompute(); }
    void Recompute();

    ContentStateList stateList;
    int activeState = -2;
};

}  // namespace Halvane
