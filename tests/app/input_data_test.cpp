/*
 * Loads the shipped build data with the application's modules registered, and checks that no name
 * goes unfound, no handler is lost and no two handlers of an event share a priority.
 */
#include <filesystem>

#include "app/modules.h"
#include "framework/actions/actions_manager.h"
#include "framework/di/root_context.h"
#include "framework/input/priorities.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

using InputData = EngineTest;

TEST_F(InputData, EveryTargetHasAPlaceOfItsOwnAndEveryBindingItsAction) {
    device.touchSupported = false;
    Restart();
    std::filesystem::copy(SourceFolder() + "/content/build_data", device.persistentFolder + "/BuildData",
                          std::filesystem::copy_options::recursive);
    Zarn::RegisterApplication();
    Container& container = RootContext::GetContainer();
    // Resolved for what it logs on the way; the manager itself is not used.
    container.Resolve<ActionsManager>();
    EXPECT_EQ(log.Take("not found") + log.Take("priorit"), 0);

    const auto table = container.Resolve<HandlersPriorityManagerExtended>();
    // A table made afresh, apart from the container's, to compare the records with.
    const HandlersPriorityManagerExtendedImpl shipped;
    container.Resolve<InputHandlersRefresher>()->Refresh();
    EXPECT_EQ(log.Take("Input handler lost"), 0);
    std::set<std::pair<const Type*, int>> places;
    for (const PriorityRecord& record : table->GetAllPriorityes()) {
        const bool isOnlyABase = !record.typeWithHandler->Descendants().empty();
        if (isOnlyABase) continue;
        EXPECT_TRUE(shipped.IsRegistered(*record.typeWithHandler, *record.typeOfEvent)) << record.ToString();
        // One priority may serve two different events; the same pair of event and priority fails
        // the second time.
        EXPECT_TRUE(places.emplace(record.typeOfEvent, record.priority).second) << record.ToString();
    }
}

}  // namespace
}  // namespace Halvane
