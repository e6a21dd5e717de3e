/*
 * Starts the game from the command line and passes commands from a script or standard input to
 * converse, which answers on standard output. The options must parse before the driver is built
 * from them.
 */
#include "app/failure.h"
#include "engine/core/log.h"
#include "tools/drive/commands.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    App::Options options;
    std::string script;
    CLI::App commandLine("The real game without a window: one command a line in, one line of JSON out.");
    App::addOptions(commandLine, options);
    commandLine.get_option("--data")->required();
    commandLine.add_option("--seed", options.seed,
                           "Fixes every random choice of the game and the local server");
    commandLine.add_option("SCRIPT", script, "Commands to run in place of standard input")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);

    return App::reportingFailure([&] {
        Drive::Driver driver(options);
        const bool isScript = !script.empty();
        std::ifstream file(script);
        const bool allWell = Drive::converse(driver, isScript ? file : std::cin, std::cout, isScript);
        // A failed command alone changes the exit status only for a script; a logged fault changes
        // it in both modes.
        return (isScript && !allWell) || Engine::Log::faultCount() > 0 ? 1 : 0;
    });
}
