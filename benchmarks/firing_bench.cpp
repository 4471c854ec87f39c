/*
 * Fires magazine after magazine in the firing scene and checks that neither components nor memory
 * pile up. A first run of 20 magazines sets the base, and 100 more are held against it.
 */
#include "product/info_mode/info_mode_state_machine.h"
#include "support/figure.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

using Firing = ProductTest;

TEST_F(Firing, LongAutomaticFireLeavesNothingBehind) {
    content->Add("scenes/info.tovra",
                 std::string(AsText(ReadFile(BuildFolder() + "/scenes/pph_info.tovra"))));
    Scenes::Load("info");
    StepSeconds(1);
    InfoModeStateMachine& machine = *InfoModeStateMachine::Instance;
    machine.SetMultyShot();

    const auto fire = [&](int magazines) {
        for (int i = 0; i < magazines; ++i) {
            machine.ShootHold();
            StepSeconds(15);
            machine.ShootRelease();
            EXPECT_EQ(machine.CurrentBullets(), 0);
            machine.Reload();
            StepSeconds(5);
            // The fixture would keep these lines.
            for (const char* line : {"Play A", "SetCurrentSubAnim"}) log.Take(line);
        }
        // The holes in the target last longest.
        StepSeconds(300);
        // Inactive components count too, so objects that are merely switched off still show.
        return Scenes::FindComponents<Component>(Inactive::Include).size();
    };
    const size_t components = fire(20);
    const double memory = Bench::ResidentMebibytes();
    // The 100 magazines are fired inside this argument, so the base memory must be read before it.
    // The cast keeps a drop in components from wrapping round as an unsigned number.
    Bench::Report("components left by 7,100 more rounds", static_cast<double>(fire(100)) - components, 0, "");
    Bench::Report("memory left by 7,100 more rounds", Bench::ResidentMebibytes() - memory, 1, "MiB");
}

}  // namespace
}  // namespace Zarn
