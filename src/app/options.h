#pragma once

#include <string>

#include "engine/device/device.h"
#include "platform/pointer.h"

namespace CLI {
class App;
}

namespace Zarn {

struct Options {
    /// Holds every per-user folder; empty for the XDG folders.
    std::string dataFolder;
    /// Empty for the host that the content names.
    std::string contentHost;
    int width = 1280;
    int height = 720;
    Tovra::PointerMode pointer = Tovra::PointerMode::Touch;
    Tovra::PlatformKind platform = Tovra::PlatformKind::Desktop;
    bool verbose = false;
    /// A scene file to start in, instead of the built-in first scene.
    std::string sceneFile;
    /// A folder whose assets come before the built-in ones.
    std::string contentFolder;

    /// Teaches `parser` these options; parsing then fills this object. The last of a repeated option wins.
    void AddTo(CLI::App& parser);
};

/// Returns false when it has only shown the help or the version. Throws, with one line, for a bad option.
bool ParseCommandLine(CLI::App& parser, int argc, const char* const* argv);
bool ParseCommandLine(Options& options, int argc, const char* const* argv);

}  // namespace Zarn
