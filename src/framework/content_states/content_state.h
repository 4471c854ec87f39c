#pragma once

#include "framework/di/factory.h"

namespace Halvane {

/// A named variant of what a scene shows, which is on or off: a group, one of a group's options, or a
/// combination of options.
class ContentState : public virtual Entity {
public:
    virtual bool Active() const = 0;
    virtual void SetActive(bool value) = 0;
    /// The activity that the document gave it.
    virtual bool Default() const = 0;
    virtual void SetDefault(bool value) = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string value) = 0;

    virtual const std::vector<std::shared_ptr<ContentState>>& Substates() const = 0;
    /// Throws ArgumentException for one that it holds already.
    virtual void AddSubstate(std::shared_ptr<ContentState> state) = 0;
    virtual std::shared_ptr<ContentState> AddSubstate(std::string name) = 0;
    virtual void Remove(ContentState& state) = 0;
    virtual void Clear() = 0;

    /// 1, 0 or -1: the state with more substates is the more specific, and so comes first.
    virtual int ComparePriority(const ContentState& state) const = 0;

    /// Raised inside SetActive, with the new value stored.
    Event<ContentState&> OnActiveChanged;
};

using ContentStateList = std::vector<std::shared_ptr<ContentState>>;

/// Active exactly while all its members are, and named after them.
class ContentComboState : public virtual ContentState {};

class ContentStateBaseImplementation : public virtual ContentState {
public:
    static void Describe(Class<ContentStateBaseImplementation>& c);

    bool Active() const override { return active; }
    void SetActive(bool value) override;
    bool Default() const override { return activeByDefault; }
    void SetDefault(bool value) override { activeByDefault = value; }
    const std::string& Name() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }

    const ContentStateList& Substates() const override { return states; }
    void AddSubstate(std::shared_ptr<ContentState> state) override;
    std::shared_ptr<ContentState> AddSubstate(std::string substateName) override;
    void Remove(ContentState& state) override;
    void Clear() override { states.clear(); }

    int ComparePriority(const ContentState& state) const override;

protected:
    virtual void OnSubstateChanged(ContentState& state) = 0;
    /// After one was added or removed.
    virtual void OnSubstatesChanged() {}

    ContentStateList states;

private:
    Factory<ContentState> stateFactory;
    bool active = false;
    bool activeByDefault = false;
    std::string name;
};

/// A group: at most one of its substates is active.
class ContentStateImplementation final : public ContentStateBaseImplementation {
private:
    void OnSubstateChanged(ContentState& state) override;
};

class ContentComboStateImplementation final : public ContentStateBaseImplementation,
                                              public ContentComboState {
public:
    ContentComboStateImplementation() { SetName("Empty"); }

private:
    void OnSubstateChanged(ContentState& state) override;
    void OnSubstatesChanged() override;
};

}  // namespace Halvane
