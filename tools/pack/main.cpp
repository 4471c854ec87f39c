/*
 * Runs one of two commands, a full build of the content or a check of one file, and turns a
 * standard exception from either into a message on standard error and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "pack/packer.h"

int main(int argc, char** argv) {
    std::string content = BRENMOR_CONTENT_FOLDER;
    std::string output;
    std::string file;

    CLI::App options("Checks and packs the content.");
    options.require_subcommand(1);
    // Subcommands inherit this setting as they are added, so it comes before them; it lets
    // --content stand after `build` or `check` too.
    options.fallthrough();
    options.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    CLI::App* build = options.add_subcommand("build", "Check every scene, then write the packages");
    build->add_option("output", output, "The folder for content.ab, served/ and scenes/")->required();
    CLI::App* check = options.add_subcommand("check",
                                             "Load a file as the application would: a scene, model, picture, "
                                             "sound, dictionary, weapon.json, package or "
                                             "served data.bin");
    check->add_option("file", file)->required();
    // Returns from main by itself on a bad command line or --help.
    CLI11_PARSE(options, argc, argv);

    try {
        if (*build) Zarn::PackContent(content, output);
        if (*check) Zarn::CheckFile(file, content);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pack: " << error.what() << '\n';
        return 1;
    }
}
