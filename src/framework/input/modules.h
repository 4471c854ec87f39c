/*
 * Declares the modules through which a program picks its input features. Those with a Describe
 * state there which modules they depend on, and InputSystemModule, which has none, is the common
 * base.
 */
#pragma once

#include "framework/di/module.h"

namespace Halvane {

class InputSystemModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

class CursorLockerModule final : public Module {
public:
    static void Describe(Class<CursorLockerModule>& c);
    void RegisterTypes(Container& container) override;
};

class TovraTouchesModule final : public Module {
public:
    static void Describe(Class<TovraTouchesModule>& c);
    void RegisterTypes(Container& container) override;
};

class TouchBlockMouseModule final : public Module {
public:
    static void Describe(Class<TouchBlockMouseModule>& c);
    void RegisterTypes(Container& container) override;
};

// Also depends on ActionsSystemModule, and what it registers varies with the device's touch
// support.
class InputSystemActionBingingModule final : public Module {
public:
    static void Describe(Class<InputSystemActionBingingModule>& c);
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
