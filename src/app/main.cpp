/*
 * Runs one application in a window; an exception that reaches this level becomes a line on stderr
 * and exit code 1.
 */
#include <iostream>

#include "app/application.h"
#include "engine/core/log.h"

int main(int argc, char** argv) try {
    Zarn::Options options;
    if (!ParseCommandLine(options, argc, argv)) return 0;

    // Declared before the application, so it also prints what that logs while starting and
    // closing.
    const Tovra::LogListener printer([&](Tovra::LogLevel level, std::string_view text) {
        if (options.verbose || level != Tovra::LogLevel::Info)
            std::cerr << EnumName(level) << ": " << text << '\n';
    });
    using Zarn::Application;
    Application(options, Application::DescribeDevice(options), Application::Display::Window).Run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "brenmor: " << error.what() << '\n';
    return 1;
}
