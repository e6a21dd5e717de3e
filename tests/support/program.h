#pragma once

#include "tests/support/engine_test.h"

namespace Testing {

struct Outcome {
    /// The exit status, or 128 plus the signal that ended it.
    int status;
    std::string output;
    std::string log;
};

/// One of the built programs, running in a temporary folder with `input` as its standard input.
class Program {
public:
    Program(const std::string& name, std::vector<std::string> arguments, std::string_view input = {});
    ~Program() { kill(); }

    /// What it has written so far.
    std::string output() const { return Engine::Files::readText(_folder / "output"); }
    bool isRunning() const;
    Outcome wait();
    void kill();

private:
    TempFolder _folder;
    int _process = 0;
};

inline Outcome runProgram(const std::string& name, std::vector<std::string> arguments,
                          std::string_view input = {}) {
    return Program(name, std::move(arguments), input).wait();
}

} // namespace Testing
