/*
 * Keeps the list of objects subscribed to an action and calls the method on them. `Invoke` works
 * on a copy of the list, so a called method may subscribe, unsubscribe or destroy objects without
 * upsetting the loop. Entries whose object is gone read as null and are cleared out on the next
 * subscription or call.
 */
#include "framework/actions/action.h"

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Halvane {

std::vector<const std::type_info*> HalvaneAction::GetParametersList() const {
    std::vector<const std::type_info*> types;
    for (const Parameter& parameter : InvokeParameters()) types.push_back(parameter.info);
    return types;
}

std::string HalvaneActionBase::ToString() const {
    return Format("{0}:{1} [{2}]", ownerType.Name(), name, FullNameOf(typeid(*this)));
}

void HalvaneActionImpl::Invoke(std::span<const Argument> args) {
    std::erase(subscribers, nullptr);
    // Taking the spare list away lets a nested `Invoke` of the same action find an empty one and
    // make its own, instead of overwriting the one being walked. If a subscriber throws, the list
    // isn't given back and the next call allocates anew.
    std::vector<Ref<Entity>> called = std::move(spareList);
    called.assign(subscribers.begin(), subscribers.end());
    for (const Ref<Entity>& subscriber : called) {
        // An earlier subscriber may have destroyed this one.
        if (!subscriber) continue;
        if (methodInfo.Accepts(args)) {
            methodInfo.Invoke(*subscriber, args);
        } else {
            ReportArguments(args);
        }
    }
    spareList = std::move(called);
}

void HalvaneActionImpl::SubscribeInstance(Entity& instance) {
    std::erase(subscribers, nullptr);
    if (std::ranges::count(subscribers, Ref<Entity>(instance)) == 0) subscribers.push_back(instance);
}

void HalvaneActionImpl::UnsubscribeInstance(Entity& instance) {
    std::erase(subscribers, Ref<Entity>(instance));
}

void HalvaneActionImpl::ReportArguments(std::span<const Argument> args) const {
    if (args.size() != InvokeParameters().size()) {
        Log::Error("Attempt to invoke action [{0}]. Expected {1} parameters, but passed {2} parameters",
                   ToString(), InvokeParameters().size(), args.size());
        return;
    }
    std::vector<std::string> expected;
    std::vector<std::string> passed;
    for (const Parameter& parameter : InvokeParameters()) expected.push_back(FullNameOf(*parameter.info));
    for (const Argument& argument : args)
        passed.push_back(argument.IsNull() ? "null" : FullNameOf(argument.Info()));
    Log::Error("Arguments expected: {0}", Join(expected, ", "));
    Log::Error("Arguments passed: {0}", Join(passed, ", "));
}

}  // namespace Halvane
