#pragma once

#include <functional>
#include <string_view>

/// The engine's log. It writes in every build and may be used from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void info(std::string_view message);
void warning(std::string_view message);
/// A failure that was handled, such as a download that broke off.
void error(std::string_view message);
/// A bug in the program: an uncaught exception or a misused engine. Logged as an error, and counted.
void fault(std::string_view message);
int faultCount();

/// Where lines go in place of standard error. An empty sink restores that.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

/// Logs the exception being handled as a fault. Call it inside a catch block.
void uncaught(std::string_view where);

/// Runs game code so that its exception does not end the frame.
template <class Function>
void guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (...) {
        uncaught(where);
    }
}

} // namespace Engine::Log
