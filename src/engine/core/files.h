#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whole files. Every failure throws `std::filesystem::filesystem_error`.
namespace Files {

Bytes read(const Path& file);
std::string readText(const Path& file);

/// Replaces the file, or makes it and its folders, readable by the owner only. A failure, a kill or a power
/// cut at any moment leaves the old content or the new, whole; of two writers at once, one's content whole.
void replace(const Path& file, ByteView content);
void replace(const Path& file, std::string_view content);

} // namespace Files

} // namespace Engine
