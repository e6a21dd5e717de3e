/*
 * Writes build results only where their bytes differ, and lists the files of a folder tree.
 */
#include "tools/content/files.h"

#include "engine/core/files.h"

#include <algorithm>

namespace Content {

namespace fs = std::filesystem;

void updateFile(const fs::path& file, std::string_view bytes) {
    // A file with the same bytes is not touched, so it keeps its time of change.
    if (fs::exists(file) && Engine::Files::readText(file) == bytes)
        return;
    Engine::Files::replace(file, bytes);
    // Any static file host must be able to serve it.
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // The file system gives entries in no particular order; sorting makes the list the same on
    // every run.
    std::ranges::sort(files);
    return files;
}

} // namespace Content
