#include "journey/sight.h"

#include "support/ui_fixture.h"

namespace Zarn::Journeys {
namespace {

using namespace Tovra;
using Sight = UiTest;

TEST_F(Sight, AControlThatHasJustAppearedIsHitWhereItIsShown) {
    // A row that the layout spreads out: until it has, the second button sits in the middle of the row.
    LoadCanvas(R"([{"name": "Dialog", "active": false,
        "components": {"UiRect": {"size": [600, 200]}, "HorizontalLayout": {"spacing": 100}},
        "children": [
            {"name": "First", "components": {"UiRect": {"size": [200, 200]}, "Image": {}}},
            {"name": "Second", "components": {"UiRect": {"size": [200, 200]}, "Image": {}}}]}])");
    ObjectAt("Dialog").SetActive(true);
    EXPECT_EQ(FindTapPoint(ObjectAt("Dialog/Second")), std::nullopt) << "before it is laid out";

    Step();
    const std::optional<Vec2> point = FindTapPoint(ObjectAt("Dialog/Second"));
    ASSERT_TRUE(point);
    EXPECT_TRUE(RectAt("Dialog/Second").ScreenRect().Contains(*point));
    EXPECT_FALSE(RectAt("Dialog/First").ScreenRect().Contains(*point));
}

}  // namespace
}  // namespace Zarn::Journeys
