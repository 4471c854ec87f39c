/*
 * Serves one folder until told to stop: it starts a ContentServer, prints its address and then
 * sleeps until SIGINT, SIGTERM or SIGHUP arrives.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "content_server/content_server.h"

int main(int argc, char** argv) {
    std::string folder;
    int port = 0;
    CLI::App options("Serves a folder on the loopback address until interrupted. Prints its address first.");
    options.add_option("folder", folder, "The folder to serve")->required();
    options.add_option("--port", port, "The port; a free one by default")->check(CLI::Range(0, 65535));
    CLI11_PARSE(options, argc, argv);

    // Blocked before the server's threads start, so that they inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Tovra::ContentServer server(folder, port);
        // The flush of endl matters when a parent process reads the address through a pipe.
        std::cout << server.Url() << std::endl;
        int received = 0;
        // Takes the blocked signal without a handler, so the return destroys the server in the
        // ordinary way.
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "content_server: " << error.what() << '\n';
        return 1;
    }
}
