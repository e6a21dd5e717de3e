/*
 * Passes each message, under one lock, to the installed sink or, without one, to standard error.
 * The level functions share `write`, and `uncaught` turns the exception in flight into a counted
 * fault.
 */
#include "engine/core/log.h"

#include "engine/core/text.h"

#include <atomic>
#include <mutex>

namespace Engine::Log {

namespace {

std::mutex mutex;
Sink currentSink;
std::atomic<int> faults;

// The sink runs with the mutex held, so it must neither log nor call `setSink`: either would lock
// the same mutex twice on one thread.
void write(Level level, std::string_view message) {
    const std::lock_guard lock(mutex);
    if (currentSink)
        return currentSink(level, message);
    const char* label = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
    std::fputs(fmt::format("{}{}\n", label, message).c_str(), stderr);
}

} // namespace

void info(std::string_view message) {
    write(Level::Info, message);
}

void warning(std::string_view message) {
    write(Level::Warning, message);
}

void error(std::string_view message) {
    write(Level::Error, message);
}

void fault(std::string_view message) {
    ++faults;
    write(Level::Error, message);
}

int faultCount() {
    return faults;
}

void setSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void uncaught(std::string_view where) {
    try {
        // Throws the current exception again to learn its type. With none being handled, this ends
        // the program.
        throw;
    } catch (const std::exception& exception) {
        fault(fmt::format("uncaught exception in {}: {}", where, exception.what()));
    } catch (...) {
        fault(fmt::format("uncaught exception in {}", where));
    }
}

} // namespace Engine::Log
