#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace Standins {

/// None unless it is a regular file that can be read.
inline std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream file;
    if (is_regular_file(path, ignored))
        file.open(path, std::ios::binary);
    if (!file.is_open())
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

/// Replaces the file atomically with one that only its owner can read, or throws.
inline void writePrivateFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draft = path.string() + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written =
        file >= 0 && ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
    if (file >= 0)
        ::close(file);
    if (!written)
        throw std::runtime_error("Cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

} // namespace Standins
