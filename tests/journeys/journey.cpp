#include "tests/journeys/journey.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "tests/support/program.h"
#include "tools/drive/commands.h"

namespace Testing {

using namespace Engine;

Journey::~Journey() {
    _game.reset();
    EXPECT_EQ(Log::faultCount(), 0) << "faults counted by the engine";
}

Drive::Driver& Journey::game() {
    return _game ? *_game : _game.emplace(options);
}

void Journey::play(std::string_view script) {
    for (const std::string& line : split(script, '\n')) {
        if (const auto answer = Drive::execute(game(), line); answer && answer->at("ok") == false)
            throw Drive::Failure(fmt::format("{}: {}", trimmed(line), answer->at("why").get<std::string>()));
    }
}

std::string Journey::playEarlier(std::string_view script) {
    const Path file = folder / "earlier.drive";
    Files::replace(file, script);
    const Outcome outcome = runProgram(
        "pomu-drive", {"--data", options.dataFolder, "--seed", std::to_string(*options.seed), file});
    if (outcome.status != 0)
        throw Drive::Failure("the earlier run failed:\n" + outcome.output + outcome.log);
    return outcome.output;
}

std::string Journey::script(const std::string& file) {
    return Files::readText(Application::builtFolder() / "journeys" / file);
}

} // namespace Testing
