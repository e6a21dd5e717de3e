/*
 * Runs a built program as a child process whose standard streams are files in its temporary
 * folder. wait() reaps the child and sets _process to 0, which tells a later kill(), such as the
 * destructor's, that nothing is left to end.
 */
#include "tests/support/program.h"

#include "engine/core/application.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace Testing {

using namespace Engine;

Program::Program(const std::string& name, std::vector<std::string> arguments, std::string_view input) {
    Files::replace(_folder / "input", input);
    arguments.insert(arguments.begin(), Application::programFolder() / name);
    // These pointers lead into the strings of `arguments`, which must not change from here until
    // the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added, so the relative names below open inside the
    // folder.
    posix_spawn_file_actions_addchdir_np(&actions, _folder.path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "input", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "log", O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawn(&_process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + name);
}

bool Program::isRunning() const {
    // WNOWAIT leaves an ended child for wait() to reap, and si_pid stays 0 while it still runs.
    siginfo_t ended{};
    return _process != 0 && waitid(P_PID, _process, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid == 0;
}

Outcome Program::wait() {
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output(),
            Files::readText(_folder / "log")};
}

void Program::kill() {
    if (_process == 0)
        return;
    ::kill(_process, SIGKILL);
    wait();
}

} // namespace Testing
