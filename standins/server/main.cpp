/*
 * Runs the local server as a program of its own until SIGINT or SIGTERM. It prints the address
 * once the server listens, then sleeps in `sigwait`.
 */
#include "standins/server/local_server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

int main(int argc, char** argv) {
    Standins::ServerOptions options;
    CLI::App command(
        "Pomu's local server, on its own. Start the game with --settings DIR/client-settings.json.");
    command.add_option("--data", options.dataFolder, "Where the server keeps its state")
        ->type_name("DIR")
        ->required();
    command.add_option("--port", options.port, "The loopback port (default: a free one)")
        ->check(CLI::Range(0, 65535));
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a parse error, but with code 0; real mistakes in the
        // arguments give 2.
        return command.exit(error) == 0 ? 0 : 2;
    }

    // Blocked before any thread starts, so that only `sigwait` takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const Standins::LocalServer server(options);
        fmt::print("listening {}\n", server.address());
        // Output to a pipe is buffered, so a program waiting for the address would otherwise not
        // see it yet.
        std::fflush(stdout);
        int ending = 0;
        // When this returns, leaving the block destroys the server, which finishes its requests.
        sigwait(&endings, &ending);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
