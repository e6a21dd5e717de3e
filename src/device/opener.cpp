/*
 * Checks what may leave the game and passes it to a launcher. Both public calls end in `handOver`,
 * which asks the virtual `launch` and records the target only if that succeeds. The desktop form
 * starts a separate program and does not wait for its result.
 */
#include "device/opener.h"

#include "device/web/address.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace Device {
namespace {

bool refuse(std::string_view why) {
    Engine::Log::warning(why);
    return false;
}

} // namespace

bool Opener::openUrl(const std::string& url) {
    // The cast to unsigned char matters, since `iscntrl` is undefined for negative values such as
    // the bytes of UTF-8 text.
    if (!isWebAddress(url) ||
        std::ranges::any_of(url, [](unsigned char letter) { return std::iscntrl(letter); }))
        return refuse("Only web addresses are opened");
    return handOver(url);
}

bool Opener::share(const std::string& /*text*/, const std::string& url,
                   const std::filesystem::path& picture) {
    if (picture.empty())
        return openUrl(url);
    std::error_code failure;
    // Resolving links and ".." first means that the check below judges the real place of the file,
    // not its spelling.
    const Engine::Path file = std::filesystem::canonical(picture, failure);
    const Engine::Path own = std::filesystem::weakly_canonical(Engine::Application::dataFolder() / "");
    // With the folder /data/pomu, /data/pomu/a.png gives "a.png", while /data/other/a.png gives
    // "../other/a.png" and is refused for its first part.
    const Engine::Path within = file.lexically_relative(own);
    if (failure || !std::filesystem::is_regular_file(file) || within.empty() || *within.begin() == "..")
        return refuse("Only the game's own files are shared");
    return handOver(file);
}

bool Opener::handOver(std::string target) {
    if (!launch(target))
        return refuse("The desktop's opener could not be started");
    _opened.push_back(std::move(target));
    return true;
}

bool DesktopOpener::launch(const std::string& target) {
    std::string argument = target;
    char* const arguments[] = {_program.data(), argument.data(), nullptr};

    // What it starts may outlive the game, and must not hold the game's sockets or the lock on its folder.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Closes everything from descriptor 3 up in the child; output and errors still go where the
    // game's go.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, _program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0)
        return false;
    // A finished child stays a zombie until it is waited for. The detached thread does that
    // without holding up the frame, and captures only the process id.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace Device
