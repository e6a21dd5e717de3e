/*
 * Parses the command line, then plays in a window.
 */
#include "app/failure.h"
#include "app/window.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    App::Options options;
    CLI::App commandLine("Pomu: a little world of little friends.", "pomu");
    App::addOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    return App::reportingFailure([&] {
        // Looked up in here so that a missing home folder is reported like any other failure.
        if (options.dataFolder.empty())
            options.dataFolder = App::defaultDataFolder();
        App::playInWindow(options);
        return 0;
    });
}
