/*
 * Compares the registered modules with the collected list.
 */
#include "support/product_fixture.h"

namespace Zarn {
namespace {

using Modules = ProductTest;

TEST_F(Modules, AllRegisterInTheListedOrderWithoutAnError) {
    std::vector<const Type*> registered;
    for (const auto& module : RootContext::GetContainer().Modules()) registered.push_back(&Type::Of(*module));
    // The fixed count also notices a module missing from both lists.
    EXPECT_EQ(registered.size(), 53u);
    EXPECT_EQ(registered, TovraContainer::CollectModules());
}

}  // namespace
}  // namespace Zarn
