#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/actions/action.h"

namespace Halvane {

/// A method that is marked as an action.
struct ActionInfo {
    const std::string& GetName() const { return Attribute->Name.empty() ? Method->name : Attribute->Name; }
    bool operator==(const ActionInfo&) const = default;

    const ActionHandler* Attribute;
    const MethodInfo* Method;
};

struct TypeInfo {
    std::string Name;
    std::vector<ActionInfo> AllActionsInfo;     ///< Those of the bases first.
    std::vector<ActionInfo> ActualActionsInfo;  ///< Of each name, the one nearest to the class.
};

using TypeFilterDelegate = std::function<bool(const Type&)>;

/// Finds the marked methods of classes, once for each class.
class ReflectionCollector : public virtual Entity {
public:
    /// Null, with a warning the first time, for a class that has none or that a filter refuses.
    virtual const TypeInfo* GetInfoForType(const Type& type) = 0;
    virtual void InstallTypeFilter(TypeFilterDelegate typeFilterDelegate) = 0;
};

class ReflectionCollectorImpl final : public ReflectionCollector {
public:
    const TypeInfo* GetInfoForType(const Type& type) override;
    void InstallTypeFilter(TypeFilterDelegate typeFilterDelegate) override {
        typeFilterDelegates.push_back(std::move(typeFilterDelegate));
    }

private:
    std::optional<TypeInfo> Scan(const Type& type) const;

    std::vector<TypeFilterDelegate> typeFilterDelegates;
    std::map<const Type*, std::optional<TypeInfo>> typesActions;
};

}  // namespace Halvane
