/*
 * Registers the localization service, one per scene scope, and the table that pairs controls with
 * their localizers.
 */
#include "framework/localization/localization_modules.h"

#include "framework/localization/localization_impl.h"
#include "framework/localization/localizers.h"

namespace Halvane {

void LocalizationModule::RegisterTypes(Container& container) {
    container.RegisterType<Localization, LocalizationImpl>(SceneScoped());
}

void QuilLocalizationModule::RegisterTypes(Container& container) {
    RegisterLocalizationHandler<Text, QuilTextLocalization>();
    // The container gets a copy, table included, so handlers added to this object afterwards don't
    // reach the registered one.
    container.RegisterInstance<QuilLocalizationModule>(std::make_shared<QuilLocalizationModule>(*this));
}

const Type* QuilLocalizationModule::GetLocalizationHandler(const Type& control) const {
    const auto found = localizationTable.find(&control);
    return found == localizationTable.end() ? nullptr : found->second;
}

}  // namespace Halvane
