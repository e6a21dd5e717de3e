#include "engine/assets/bundle_cache.h"

#include "engine/assets/bundle_archive.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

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
    erase(folder);
    try {
        Files::replace(folder / hash.text(), file);
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::warning(fmt::format("Cannot keep the bundle {}: {}", bundle, failure.what()));
    }
}

void clear() {
    erase(root());
}

} // namespace Engine::BundleCache
