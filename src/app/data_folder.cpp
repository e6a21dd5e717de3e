/*
 * Claims a folder for one process by holding an exclusive lock on a file inside it. The
 * constructor makes the folder, restricts it, then opens and locks the file without waiting; the
 * destructor closes the file, which gives up the lock.
 */
#include "app/data_folder.h"

#include "engine/core/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App {

DataFolder::DataFolder(const Engine::Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && ::access(path.c_str(), W_OK | X_OK) == 0 && ::chmod(path.c_str(), 0700) == 0)
        _lock = ::open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Still -1 if any step above failed, with the reason in error or errno.
    if (_lock < 0) {
        const std::string why = error ? error.message() : std::generic_category().message(errno);
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be written: {}.", path.string(), why));
    }
    // The system drops the lock with the process, however that ends.
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(_lock);
        throw std::runtime_error(
            fmt::format("Another Pomu is already using the data folder {}.", path.string()));
    }
}

DataFolder::~DataFolder() {
    ::close(_lock);
}

} // namespace App
