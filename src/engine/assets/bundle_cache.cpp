#include "engine/assets/bundle_cache.h"

#include "engine/assets/bundle_archive.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

#include <mutex>

namespace Engine::BundleCache {
namespace {

Path root() {
    return Application::dataFolder() / "bundles";
}

Path folderOf(const std::string& bundle) {
    if (!isBundleName(bundle))
        throw std::invalid_argument("not a bundle name");
    return root() / bundle;
}

void erase(const Path& path) {
    std::error_code failure;
    std::filesystem::remove_all(path, failure);
    if (failure)
        Log::warning(fmt::format("Cannot remove {}: {}", path.string(), failure.message()));
}

} // namespace

std::optional<std::string> read(const std::string& bundle, const Hash128& hash) {
    const Path file = folderOf(bundle) / hash.text();
    try {
        std::string bytes = Files::readText(file);
        if (Hash128::of(bytes) == hash)
            return bytes;
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
    erase(file);
    return std::nullopt;
}

void write(const std::string& bundle, const Hash128& hash, std::string_view file) {
    const Path folder = folderOf(bundle);
    // The other versions go only once this one is kept, and by one writer at a time: a job that emptied the
    // folder under another would take that one's new file with it.
    static std::mutex writing;
    const std::scoped_lock lock(writing);
    try {
        Files::replace(folder / hash.text(), file);
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::warning(fmt::format("Cannot keep the bundle {}: {}", bundle, failure.what()));
        return;
    }
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
        if (entry.path().filename() != hash.text())
            erase(entry.path());
}

void clear() {
    erase(root());
}

} // namespace Engine::BundleCache
