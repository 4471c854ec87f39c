/*
 * Reads the command line and a script, then plays the script's steps on a Player and reports
 * success as exit code 0 and failure as 1. Options come from the command line, then from a leading
 * "options" step, then from the command line again. Everything that can be checked without the
 * application is done before the Player is made.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <iostream>

#include "engine/core/exception.h"
#include "journey/commands.h"
#include "journey/folders.h"
#include "journey/gallery.h"

namespace {

using namespace Zarn;
using namespace Zarn::Journeys;
namespace fs = std::filesystem;

Variables ToVariables(const std::vector<std::string>& assignments) {
    Variables variables;
    for (const std::string& assignment : assignments) {
        const size_t mark = assignment.find('=');
        // Only the first mark splits: "A=B=C" gives A the value "B=C". A name given twice keeps
        // its last value.
        if (mark == assignment.npos) throw Tovra::ArgumentException("--set: expected NAME=VALUE");
        variables[assignment.substr(0, mark)] = assignment.substr(mark + 1);
    }
    return variables;
}

void ShowFailure(Player& player, const fs::path& outFolder) {
    if (player.HasStarted() && Tovra::Guarded([&] { player.SaveScreen("failure.png"); })) {
        std::cerr << "The screen is in " << (outFolder / "failure.png").string() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::string script;
    std::string out;
    std::vector<std::string> assignments;
    bool inWindow = false;
    Options options;

    CLI::App parser("Plays Brenmor by a script; see docs/journeys.md.", "journey");
    parser.add_option("SCRIPT", script, "The journey to play")->required();
    parser.add_option("--out", out, "Save pictures and dumps below DIR")->option_text("DIR");
    parser.add_option("--set", assignments, "Fix a variable")
        ->allow_extra_args(false)
        ->option_text("NAME=VALUE");
    parser.add_flag("--window", inWindow, "Play in a window, by the wall clock");
    options.AddTo(parser);
    if (!ParseCommandLine(parser, argc, argv)) return 0;

    Variables fixed = ToVariables(assignments);
    // A table can pick its row by the screen's width, which --size sets, and may have none for some widths.
    std::set<std::string> mayPickNone;
    // A WIDTH given by --set wins over the option's, and is then not excused from picking a row.
    if (fixed.try_emplace("WIDTH", std::to_string(options.width)).second) mayPickNone.insert("WIDTH");
    std::vector<Step> steps = ReadScript(script, fixed, mayPickNone);
    if (!steps.empty() && steps.front().command == "options") {
        ApplyOptions(options, steps.front().arguments);
        // The step has done its work, so it is not left for Play.
        steps.erase(steps.begin());
        // Once more, because the command line has the last word.
        ParseCommandLine(parser, argc, argv);
    }
    CheckSteps(steps);

    // Without --out, a script "tours/hall.txt" saves below "journeys/hall" in the build folder.
    const fs::path outFolder =
        out.empty() ? BuildFolder() / "journeys" / fs::path(script).stem() : fs::path(out);
    // A picture left by an earlier run would look like a failure of this one.
    fs::remove(outFolder / "failure.png");
    RegisterGallery();
    Player player(options, outFolder, inWindow);
    // Has its own handler because the player must still be alive for the picture; the handler of
    // main itself runs after the locals are gone.
    try {
        Play(player, steps);
        // Inside the try, so that errors logged while the application shuts down fail the journey
        // too.
        player.Quit();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        ShowFailure(player, outFolder);
        return 1;
    }
} catch (const std::exception& error) {
    std::cerr << "journey: " << error.what() << '\n';
    return 1;
}
