/*
 * Declares one container module each for the two view states and for the state machine, so that a
 * program can install them separately; Describe states what a module depends on.
 */
#pragma once

#include "framework/di/module.h"

namespace Halvane {

class NavigationStateModule final : public Module {
public:
    static void Describe(Class<NavigationStateModule>& c);
    void RegisterTypes(Container& container) override;
};

class OrbitViewStateModule final : public Module {
public:
    static void Describe(Class<OrbitViewStateModule>& c);
    void RegisterTypes(Container& container) override;
};

class ApplicationFSMModule final : public Module {
public:
    static void Describe(Class<ApplicationFSMModule>& c);
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
