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
    std::vector<std::string> Unfold(const std::string& text, const Variables& fixed = {}) {
        std::ofstream(folder.Path() + "/main.journey") << text;
        std::ofstream(folder.Path() + "/part.journey") << "see ${ID}\n";
        std::vector<std::string> lines;
        for (const Step& step : ReadScript(folder.Path() + "/main.journey", fixed))
            lines.push_back(step.text);
        return lines;
    }

    Tovra::TemporaryFolder folder;
};

TEST_F(Script, UnfoldsTablesRepeatsAndIncludes) {
    const std::string table =
        "for ID,N in a,2 b,0\n include part.journey\n repeat ${N}\n  tap ${ID}\n end\nend\n";
    EXPECT_THAT(Unfold(table), ElementsAre("see a", "tap a", "tap a", "see b"));
    EXPECT_THAT(Unfold(table, {{"ID", "b"}}), ElementsAre("see b"));
    EXPECT_THAT(Unfold("set A \"x y\" # note\ntext L \"##${A}\""), ElementsAre("text L \"##x y\""));
}

TEST_F(Script, NamesTheLineOfAMistake) {
    for (const char* wrong :
         {"see ${NONE}", "text A \"open", "repeat 2", "for A,B in x\nend", "include main.journey"}) {
        EXPECT_THAT([&] { Unfold(std::string("\n") + wrong); },
                    ThrowsMessage<std::exception>(HasSubstr("main.journey:2: ")))
            << wrong;
    }
}

}  // namespace
}  // namespace Zarn::Journeys
