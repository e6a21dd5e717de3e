/*
 * Runs an input through a target and turns any fault that the engine logged meanwhile into an
 * exception, and supplies the built bundles as seeds.
 */
#include "tests/fuzz/target.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Fuzz {

using namespace Engine;

bool Target::run(std::string_view input) {
    // Refusals are logged, and nearly every input is refused; only a fault's own line is of interest.
    static std::string fault;
    // The count runs on from input to input, so only a difference matters.
    const int faults = Log::faultCount();
    fault.clear();
    // The sink stays set after run() returns, which is why it captures the count by value and
    // writes to a static string.
    Log::setSink([faults](Log::Level, std::string_view line) {
        if (Log::faultCount() != faults && fault.empty())
            fault = line;
    });
    const bool accepted = accepts(input);
    require(Log::faultCount() == faults, fault.c_str());
    return accepted;
}

std::map<std::string, std::string> builtBundles() {
    std::map<std::string, std::string> bundles;
    // The folder's order is unspecified; the map sorts by name.
    for (const Path& file :
         std::filesystem::directory_iterator(Application::builtFolder() / "assets/Android"))
        bundles[file.filename()] = Files::readText(file);
    return bundles;
}

// A logic_error passes through the handlers that take a runtime_error for a refusal.
void require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

} // namespace Fuzz
