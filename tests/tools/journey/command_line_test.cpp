/*
 * Runs the built programs through a shell, as a user would, and checks their exit status and what
 * they print when they fail.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/format.h"
#include "support/folders.h"

namespace Tovra {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
protected:
    /// Gives the exit status, and leaves what it printed in `output`.
    int Run(const std::string& command) {
        // Error output is merged into the pipe, so `output` holds both streams. The programs are
        // named relative to the build folder, hence the `cd`.
        FILE* pipe = popen(Format("cd '{0}' && {1} 2>&1", BuildFolder(), command).c_str(), "r");
        output.clear();
        for (int c; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        const int status = pclose(pipe);
        // A program ended by a signal has no exit status and gives -1, which can't pass for an
        // ordinary failure.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(CommandLine, AFalseLineEndsTheJourneyWithItsPlaceAndAPicture) {
    const std::pair<const char*, const char*> cases[] = {
        {"text Latin \"Zoo\"", "it shows \"Museum of firearms\""},
        {"see Answer", "it is not active"},
        {"tap Camera", "it is off screen, or has nothing to hit"},
        {"restart --scene packages.txt", "an error was logged"},
    };
    const std::string script = folder.Path() + "/false.journey";
    for (const auto& [line, reason] : cases) {
        std::ofstream(script) << "options --scene tests/scenes/engine.tovra --size 320x180\npatience 1\n"
                              << line;
        EXPECT_EQ(Run(Format("./journey '{0}' --out '{1}'", script, folder.Path())), 1) << line;
        EXPECT_THAT(output, AllOf(HasSubstr("false.journey:3: "), HasSubstr(reason)));
        // `remove` gives true only if the picture was there, and clears it so that the next case
        // must write its own.
        EXPECT_TRUE(std::filesystem::remove(folder.Path() + "/failure.png")) << line;
    }
}

TEST_F(CommandLine, WhatKeepsTheApplicationFromStartingIsOneLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "--size 12", "--size"},
        {"", "--pointer pen", "--pointer"},
        {"", "--content-host file:///etc", "--content-host"},
        {"", "--data-dir /dev/null/data", "Can't make the folder"},
        {"", "--content /dev/null/content", "There is no content folder"},
        {"", "", "no display"},
        {"SDL_VIDEODRIVER=dummy", "", "OpenGL ES 3.0"},
    };
    for (const auto& [environment, options, reason] : cases) {
        // `env -i` empties the environment, so no display is inherited from whoever runs the
        // tests. Naming the dummy driver gets past that failure and on to the OpenGL one.
        EXPECT_EQ(
            Run(Format("env -i {0} ./brenmor --data-dir '{1}' {2}", environment, folder.Path(), options)), 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace Tovra
