/*
 * Declares the command line and parses it into an Options. AddTo binds the parser to the fields of
 * one object, which therefore has to live until parsing ends. Plain values are written by the
 * parser itself, while the size, pointer and platform pass through callbacks that convert their
 * text. A bad value surfaces as a CLI::ParseError, which ParseCommandLine turns into an
 * ArgumentException.
 */
#include "app/options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/exception.h"
#include "engine/core/strings.h"

namespace Zarn {

using namespace Tovra;

namespace {

// Zero means unusable: "1280" gives 1280, while "63" gives 0 for being too small.
int ParseSide(std::string_view text) {
    const int side = ParseInt(text).value_or(0);
    return side >= 64 && side <= 8192 ? side : 0;
}

// CLI11 takes an empty result as a pass and any other text as the error message.
std::string CheckHost(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? ""
                                                                     : "expected an http or https address";
}

}  // namespace

void Options::AddTo(CLI::App& parser) {
    // Has to come first: CLI11 copies these defaults into an option when it is added.
    parser.option_defaults()->take_last();
    parser.set_version_flag("--version", "Brenmor " BRENMOR_VERSION);
    parser.add_flag("--verbose", verbose, "Show information messages too");
    parser.add_option("--data-dir", dataFolder, "Keep every per-user folder below DIR")->option_text("DIR");
    parser.add_option("--content-host", contentHost, "Download the exhibits from URL")
        ->check(CheckHost)
        ->option_text("URL");

    const auto add = [&](const char* name, const char* help, std::function<void(const std::string&)> set) {
        return parser.add_option_function<std::string>(name, set, help);
    };
    add("--size", "The window's size; 1280x720 by default", [this](const std::string& text) {
        const std::vector<std::string_view> sides = Split(text, 'x');
        width = ParseSide(sides.front());
        height = ParseSide(sides.back());
        // The count is tested too, because "800" alone is both front and back, and "800x600x700"
        // would pass as 800 by 700.
        if (sides.size() != 2 || width == 0 || height == 0) {
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
        }
    })->option_text("WxH");
    add("--pointer", "touch (default): the left button is a finger, a right drag pans, the wheel pinches",
        [this](const std::string& text) {
            // The check below runs before this callback, so any text but "mouse" is "touch" here.
            pointer = text == "mouse" ? PointerMode::Mouse : PointerMode::Touch;
        })
        ->check(CLI::IsMember({"touch", "mouse"}))
        ->option_text("touch|mouse");
    add("--platform", "android turns on the stand-in phone services; desktop by default",
        [this](const std::string& text) {
            platform = text == "android" ? PlatformKind::Android : PlatformKind::Desktop;
        })
        ->check(CLI::IsMember({"desktop", "android"}))
        ->option_text("desktop|android");

    parser.add_option("--scene", sceneFile, "Start in this scene file")->option_text("FILE");
    parser.add_option("--content", contentFolder, "Read assets from DIR before the built-in ones")
        ->option_text("DIR");
}

bool ParseCommandLine(CLI::App& parser, int argc, const char* const* argv) {
    try {
        parser.parse(argc, argv);
        return true;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, but with exit code 0; those go on to exit(),
        // which prints their text.
        if (error.get_exit_code() != 0) throw ArgumentException(std::string(error.what()) + " (see --help)");
        parser.exit(error);
        return false;
    }
}

bool ParseCommandLine(Options& options, int argc, const char* const* argv) {
    CLI::App parser("An interactive 3D museum of firearms.", "brenmor");
    options.AddTo(parser);
    return ParseCommandLine(parser, argc, argv);
}

}  // namespace Zarn
