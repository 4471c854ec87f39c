#pragma once

#include "engine/reflect/class.h"
#include "framework/input/input_events.h"

namespace Halvane {

struct PriorityRecord {
    std::string ToString() const;

    int priority = 0;
    const Type* typeOfEvent = nullptr;
    const Type* typeWithHandler = nullptr;
};

/// The order in which targets get events, by class of target and class of event: lower numbers first.
class HandlersPriorityManager : public virtual Entity {
public:
    /// Warns, and answers 0, for a pair that the table lacks.
    virtual int GetPriority(const Type& typeWithHandler, const Type& typeOfEvent) const = 0;
    virtual bool IsRegistered(const Type& typeWithHandler, const Type& typeOfEvent) const = 0;
};

template <class TEvent>
int GetHandlerPriority(const HandlersPriorityManager* priorityManager, const InputEventTarget& target) {
    return priorityManager ? priorityManager->GetPriority(Type::Of(target), TypeOf<TEvent>()) : 0;
}

class HandlersPriorityManagerExtended : public HandlersPriorityManager {
public:
    virtual std::vector<PriorityRecord> GetAllPriorityes() const = 0;
    virtual void ReLoad() = 0;
    virtual void RemovePriority(const Type& typeWithHandler, const Type& typeOfEvent) = 0;
    virtual void Save() const = 0;
    virtual void SetPriority(const Type& typeWithHandler, const Type& typeOfEvent, int priority) = 0;
};

class HandlersPriorityManagerExtendedImpl final : public HandlersPriorityManagerExtended {
public:
    static constexpr const char* HandlersPriorityFileName = "($builddata)/InputPriority.json";

    HandlersPriorityManagerExtendedImpl() { ReLoad(); }

    int GetPriority(const Type& typeWithHandler, const Type& typeOfEvent) const override;
    bool IsRegistered(const Type& typeWithHandler, const Type& typeOfEvent) const override;
    std::vector<PriorityRecord> GetAllPriorityes() const override { return handlers; }
    void ReLoad() override;
    void RemovePriority(const Type& typeWithHandler, const Type& typeOfEvent) override;
    void Save() const override;
    void SetPriority(const Type& typeWithHandler, const Type& typeOfEvent, int priority) override;

private:
    /// The count of records when there is none.
    size_t IndexOf(const Type& typeWithHandler, const Type& typeOfEvent) const;

    std::vector<PriorityRecord> handlers;
};

/// For maintenance: brings the priorities file in line with the classes of the program.
class InputHandlersRefresher : public virtual Entity {
public:
    /// Drops the pairs that no class handles, numbers new ones on from the count of those kept, and saves if
    /// that changed anything.
    virtual void Refresh() = 0;
};

class InputHandlersRefresherImpl final : public InputHandlersRefresher {
public:
    static void Describe(Class<InputHandlersRefresherImpl>& c);

    void Refresh() override;

private:
    std::shared_ptr<HandlersPriorityManagerExtended> handlersPriorityManagerExtended;
};

}  // namespace Halvane
