// A journey plays the whole game, which keeps its tables, its account and its caches for as long as its
// process lives, as it does on a phone. So when more than one test is chosen, this program runs each in a
// fresh process of its own, as ctest does.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Starts this program again with `arguments`, its standard output going to `output` unless that is -1.
pid_t startAgain(std::vector<std::string> arguments, int output = -1) {
    arguments.insert(arguments.begin(), "/proc/self/exe");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    std::fflush(stdout);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run this program again");
    return child;
}

bool succeeds(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The full names of the tests that `given` chooses, as the test library lists them.
std::vector<std::string> chosenTests(std::vector<std::string> given) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot list the tests");
    given.emplace_back("--gtest_list_tests");
    const pid_t child = startAgain(given, ends[1]);
    close(ends[1]);
    std::string listing;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        listing.append(buffer, got);
    close(ends[0]);
    if (!succeeds(child))
        throw std::runtime_error("cannot list the tests");

    // Each "Suite." line is followed by its "  Test" lines; either may end in a "  # parameter" comment.
    std::vector<std::string> names;
    std::string suite;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find("  #", 1));
        if (line.starts_with("  "))
            names.push_back(suite + line.substr(2));
        else
            suite = line;
    }
    return names;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    // A filter without a pattern names one test at most.
    if (GTEST_FLAG_GET(list_tests) || GTEST_FLAG_GET(filter).find_first_of("*?:-") == std::string::npos)
        return RUN_ALL_TESTS();

    const std::vector<std::string> tests = chosenTests(given);
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::vector<std::string> arguments = given;
        arguments.push_back("--gtest_filter=" + test);
        if (!succeeds(startAgain(arguments)))
            failed.push_back(test);
    }
    std::printf("[==========] %zu tests ran, each in a process of its own.\n", tests.size());
    std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
    for (const std::string& test : failed)
        std::printf("[  FAILED  ] %s\n", test.c_str());
    return failed.empty() ? 0 : 1;
}
