#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// Makes the file hold `bytes`, and leaves it untouched when it already does. Throws when it cannot.
void updateFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file in a folder and its folders, in name order.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

} // namespace Content
