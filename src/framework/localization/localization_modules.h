#pragma once

#include <map>

#include "framework/di/module.h"

namespace Halvane {

struct LocalizationModule final : Module {
    void RegisterTypes(Container& container) override;
};

/// Knows which localizer goes with which kind of control, and is a service itself.
class QuilLocalizationModule final : public Module {
public:
    void RegisterTypes(Container& container) override;

    template <class Control, class Localizer>
    void RegisterLocalizationHandler() {
        localizationTable[&TypeOf<Control>()] = &TypeOf<Localizer>();
    }
    /// For exactly that class; null when there is none.
    const Type* GetLocalizationHandler(const Type& control) const;

private:
    std::map<const Type*, const Type*> localizationTable;
};

}  // namespace Halvane
