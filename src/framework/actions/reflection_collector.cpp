/*
 * Finds the methods of a class and its ancestors that are marked with `ActionHandler`, and caches
 * the answer for each type. `Scan` collects two lists: all marked methods, and those still in
 * effect once a later level has replaced an equal name.
 */
#include "framework/actions/reflection_collector.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace Halvane {

const TypeInfo* ReflectionCollectorImpl::GetInfoForType(const Type& type) {
    // A refusal or an empty result is cached as well, so its warning is logged once per type.
    if (!typesActions.contains(&type)) typesActions.emplace(&type, Scan(type));
    const std::optional<TypeInfo>& info = typesActions.at(&type);
    return info ? &*info : nullptr;
}

std::optional<TypeInfo> ReflectionCollectorImpl::Scan(const Type& type) const {
    if (!std::ranges::all_of(typeFilterDelegates, [&](const auto& allows) { return allows(type); })) {
        Log::Warning("Type [{0}] actions scanning not allowed.", type.FullName());
        return std::nullopt;
    }

    const auto* named = type.FindInherited<ActionHandler>();
    TypeInfo info{named && !named->Name.empty() ? named->Name : type.FullName()};
    // Reversed so that the type's own level comes last and wins: with Zoom marked in A and in its
    // subclass B, A's entry goes in first and B's replaces it.
    for (const Type* level : type.Lineage() | std::views::reverse) {
        for (const MethodInfo& method : level->Own().methods) {
            const ActionInfo action{method.attributes.Find<ActionHandler>(), &method};
            if (!action.Attribute) continue;
            info.AllActionsInfo.push_back(action);
            const auto shadowed =
                std::ranges::find(info.ActualActionsInfo, action.GetName(), &ActionInfo::GetName);
            if (shadowed == info.ActualActionsInfo.end()) {
                info.ActualActionsInfo.push_back(action);
            } else {
                *shadowed = action;
            }
        }
    }
    if (!info.AllActionsInfo.empty()) return info;

    Log::Warning("Type [{0}]  has marked with ActionHandler attribute, but no situable handlers found",
                 type.FullName());
    return std::nullopt;
}

}  // namespace Halvane
