#include "tests/archive_race/slow_first_open.h"

#include <zip.h>

#include <atomic>
#include <cstdarg>
#include <thread>

namespace {
std::atomic_flag stopped;
} // namespace

bool ArchiveRace::awaitFirstOpen() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (!stopped.test() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return stopped.test();
}

/// Linked into this program, this stands in for the archive library's own: it answers alike, but the first
/// time it is asked for the commands of writing, it waits. That is the moment in which the library's first
/// open has noted what reading needs and not yet what writing needs.
extern "C" zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t first, ...) {
    zip_int64_t bitmap = ZIP_SOURCE_MAKE_COMMAND_BITMASK(first);
    va_list rest;
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs" // The library's own signature; its commands are ints.
    va_start(rest, first);
#pragma clang diagnostic pop
    for (int command = va_arg(rest, int); command >= 0; command = va_arg(rest, int))
        bitmap |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(command);
    va_end(rest);
    if (first == ZIP_SOURCE_BEGIN_WRITE && !stopped.test_and_set())
        std::this_thread::sleep_for(ArchiveRace::kWait);
    return bitmap;
}
