/*
 * Declares the command line's options and works out where the data goes when no folder is named.
 * The values land in the caller's Options while CLI11 parses, so that object must live until then.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace App {

namespace {

Engine::Size parseSize(const std::string& text) {
    constexpr int kLeast = 100;
    constexpr int kMost = 4096;
    Engine::Size size;
    char cross = 0;
    std::istringstream words(text);
    words >> size.width >> cross >> size.height;
    // The text must end right after the height: 506x900px is refused, and so is 506x900 with a
    // space behind it.
    if (words.fail() || !words.eof() || cross != 'x' || std::min(size.width, size.height) < kLeast ||
        std::max(size.width, size.height) > kMost)
        throw CLI::ValidationError("--size", "give a width and a height from 100 to 4096, such as 506x900");
    return size;
}

} // namespace

void addOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--data", options.dataFolder, "The folder for everything kept on this device")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--settings", [&](const std::string& file) { options.settingsFile = file; },
            "Play against the servers that this file names, not the local one")
        ->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The screen's size in pixels")
        ->type_name("WxH");
}

Engine::Path defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over, as the XDG base directory rules ask, and HOME is
    // tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return Engine::Path(data) / "pomu";
    if (const char* home = std::getenv("HOME"); home && *home)
        return Engine::Path(home) / ".local/share/pomu";
    throw std::runtime_error(
        "There is no home folder to keep the game's data in. Name a folder with --data.");
}

} // namespace App
