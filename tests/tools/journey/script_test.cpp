/*
 * Checks how ReadScript turns a journey's text into the flat list of steps to be played. Each test
 * unfolds a small script and compares the text of the steps, or expects an exception whose message
 * gives the file and line. Tables, repeats, includes and variables are tried on invented values,
 * the exhibits on the real content folder, so those expectations follow its descriptions.
 */
#include "journey/script.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/folders.h"

namespace Zarn::Journeys {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Script : public testing::Test {
protected:
    // Writes the script and a part it may include, then keeps just the text of each step. The part
    // uses ${ID} without setting it, so it works only where the including script has given it a
    // value.
    std::vector<std::string> Unfold(const std::string& text, const Variables& fixed = {},
                                    const std::set<std::string>& mayPickNone = {}) {
        std::ofstream(folder.Path() + "/main.journey") << text;
        std::ofstream(folder.Path() + "/part.journey") << "see ${ID}\n";
        std::vector<std::string> lines;
        for (const Step& step : ReadScript(folder.Path() + "/main.journey", fixed, mayPickNone))
            lines.push_back(step.text);
        return lines;
    }

    Tovra::TemporaryFolder folder;
};

TEST_F(Script, UnfoldsTablesRepeatsAndIncludes) {
    const std::string table =
        "for ID,N in a,2 b,0\n include part.journey\n repeat ${N}\n  tap ${ID}\n end\nend\n";
    // Row a,2 gives one see from the part and two taps; row b,0 gives its see and, repeated zero
    // times, no tap.
    EXPECT_THAT(Unfold(table), ElementsAre("see a", "tap a", "tap a", "see b"));
    // A fixed ID narrows the table to its matching row instead of being overwritten by the loop.
    EXPECT_THAT(Unfold(table, {{"ID", "b"}}), ElementsAre("see b"));
    // A value that picks no row would play nothing, and pass; one that may do so is let be.
    for (const char* value : {"c", ""}) {
        EXPECT_THAT(
            [&] {
                Unfold(table, {{"ID", value}});
            },
            ThrowsMessage<std::exception>(HasSubstr(std::string("main.journey:1: ID=") + value +
                                                    " picks no row of this table, whose ID "
                                                    "is one of a, b")));
    }
    // ID is listed as one that may pick nothing, so the loop vanishes without an error and the
    // script goes on after it.
    EXPECT_THAT(Unfold("for ID in a b\n include part.journey\nend\nsee x", {{"ID", "c"}}, {"ID"}),
                ElementsAre("see x"));
    // A # outside quotes starts a note, while those inside quotes are kept. The variable holds x y
    // without its quotes.
    EXPECT_THAT(Unfold("set A \"x y\" # note\ntext L \"##${A}\""), ElementsAre("text L \"##x y\""));
}

TEST_F(Script, TakesTheExhibitsFromTheContentFolder) {
    // Every folder of content/weapons/, the first in the menu's order, with what its weapon.json says.
    const std::vector<std::string> exhibits = Tovra::Exhibits();
    const std::vector<std::string> lines = Unfold(
        "for ID in ${EXHIBITS}\n exhibit ${ID}\n see ${ID}/${STEPS}/${FIRST}/${KIND}/${ROUNDS}\nend\n");
    // The loop has one step in its body, so there is a line for each exhibit.
    ASSERT_EQ(lines.size(), exhibits.size());
    EXPECT_EQ(lines[0], "see pm/6/Magazine/built_in/8");
    EXPECT_THAT(lines, testing::Contains("see pph/7/Drum/priced/71"));
    EXPECT_THAT(Unfold("exhibit maksim\nsee ${WRONG}/${TURN}/${MODES}/${OWN}/${OWNPART}/${LACKED}/${FACT}"),
                ElementsAre("see TopCover/1180/both/Feed/FeedBlock/Close/maksimFact1"));
    EXPECT_THAT(Unfold("exhibit pph\nsee \"${WHOLEVIEWS}\""),
                ElementsAre("see \"Side Muzzle Behind Above\""));

    // A switch of stages, played once where there is one and not at all where there is none; the view
    // points of the stage shown first, and of the other.
    EXPECT_THAT(
        Unfold("for ID in pm pph\n exhibit ${ID}\n for S in ${STAGESWITCH}\n  tap ${S}\n end\n"
               " see \"${VIEWS}/${STAGEVIEWS}\"\nend"),
        ElementsAre("see \"Side Muzzle Behind Above Close/Side Muzzle Behind Above Close\"",
                    "tap ToggleStage", "see \"Side Muzzle Behind Above Drum/Side Muzzle Behind Above Box\""));

    // Each round adds to the same variable, 10 to 7 to 4, and the result outlives the loop.
    EXPECT_THAT(Unfold("set P 10\nrepeat 2\n add P -3\nend\nsee ${P}"), ElementsAre("see 4"));
}

TEST_F(Script, NamesTheLineOfAMistake) {
    // The unclosed table spans two lines of its own, and the message must name the one where it
    // opens. The script that includes itself must fail as well, not recurse.
    for (const char* wrong : {"see ${NONE}", "text A \"open", "repeat 2", "for A,B in x\nend",
                              "include main.journey", "add NONE 1", "exhibit sling"}) {
        EXPECT_THAT([&] { Unfold(std::string("\n") + wrong); },
                    ThrowsMessage<std::exception>(HasSubstr("main.journey:2: ")))
            << wrong;
    }
}

}  // namespace
}  // namespace Zarn::Journeys
