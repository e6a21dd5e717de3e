/*
 * Keeps the reference counts of bundles and of what they depend on. LoadAssetBundle takes a
 * reference and, for a bundle not yet known, has LoadDependencies fetch and list the others;
 * GetLoadedAssetBundle uses that list to hold a bundle back until they have arrived, and
 * UnloadAssetBundle uses it to give their references back. A bundle's references are counted on
 * its download first and on its loaded record afterwards.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/assets/asset_bundle_manager.h"

namespace AssetBundles {

using namespace Engine;

/// The refusal is recorded like a failed download, or the load that asked would wait for ever.
bool AssetBundleManager::requireManifest(const std::string& name) {
    if (m_AssetBundleManifest)
        return true;
    constexpr const char* kRefusal =
        "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";
    Log::error(kRefusal);
    m_DownloadingErrors[name] = kRefusal;
    return false;
}

// A failed bundle is neither, so LoadAssetBundle may request it again.
bool AssetBundleManager::isLoadedOrLoading(const std::string& name) {
    return m_LoadedAssetBundles.contains(name) || m_DownloadingWWWs.contains(name);
}

void AssetBundleManager::LoadAssetBundle(const std::string& name, bool isManifest) {
    if (isManifest) {
        LoadAssetBundleInternal(name, true);
    } else if (!requireManifest(name)) {
        return;
    } else if (!LoadAssetBundleInternal(name, false)) {
        LoadDependencies(name);
    } else if (const auto listed = m_Dependencies.find(name); listed != m_Dependencies.end()) {
        // One that failed or was dropped earlier would be waited for without end.
        for (const std::string& dependency : listed->second) {
            // Those present are skipped, because they would otherwise gain a reference with every
            // further load of the parent.
            if (!isLoadedOrLoading(dependency))
                LoadAssetBundleInternal(dependency, false);
        }
    }
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool isManifest) {
    if (const auto loaded = m_LoadedAssetBundles.find(name); loaded != m_LoadedAssetBundles.end()) {
        ++loaded->second.m_ReferencedCount;
        return true;
    }
    if (const auto download = m_DownloadingWWWs.find(name); download != m_DownloadingWWWs.end()) {
        ++download->second.references;
        return true;
    }
    const std::string url = m_BaseDownloadingURL + name;
    // Without a manifest there is no hash to pass on. The manifest's own request takes the address
    // alone.
    const auto hash = m_AssetBundleManifest ? m_AssetBundleManifest->hashOf(name) : std::nullopt;
    // The new entry starts with one reference, which is the caller's.
    m_DownloadingWWWs[name].request =
        isManifest ? std::make_unique<BundleRequest>(url) : std::make_unique<BundleRequest>(url, name, hash);
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
    if (!requireManifest(name))
        return;
    Names dependencies = m_AssetBundleManifest->allDependencies(name);
    if (dependencies.empty())
        return;
    for (std::string& dependency : dependencies) {
        // Replaced in place, so that the list stored below holds the names really loaded.
        // GetLoadedAssetBundle and UnloadDependencies look for exactly those.
        dependency = RemapVariantName(dependency);
        LoadAssetBundleInternal(dependency, false);
    }
    m_Dependencies[name] = std::move(dependencies);
}

// Picks the bundle of the same base name whose variant stands earliest among the active ones. With
// hd before sd active, and tree.sd and tree.hd in the manifest, "tree.sd" becomes "tree.hd". A
// name without any variant comes back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& name) {
    if (!m_AssetBundleManifest)
        return name;
    const std::string base = name.substr(0, name.find('.'));
    const std::string* best = nullptr;
    auto bestRank = m_ActiveVariants.cend();
    for (const std::string& candidate : m_AssetBundleManifest->bundlesWithVariant()) {
        // Each candidate must contain a dot, since its second piece is read before the base is
        // compared.
        const Names pieces = split(candidate, '.');
        const Names::const_iterator rank = std::ranges::find(m_ActiveVariants, pieces[1]);
        // The first match is taken even if its variant is not active, and gives way only to one
        // with a better rank.
        if (pieces[0] == base && (!best || rank < bestRank)) {
            best = &candidate;
            bestRank = rank;
        }
    }
    if (best && bestRank == m_ActiveVariants.cend())
        Log::warning("Ambigious asset bundle variant chosen because there was no matching active variant: " +
                     *best);
    return best ? *best : name;
}

const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name,
                                                                  std::optional<std::string>& error) {
    // Writes `error` at every call, clearing it when that bundle has none, so the last bundle
    // tested decides what the caller gets.
    const auto failed = [&error](const std::string& bundle) {
        const auto found = m_DownloadingErrors.find(bundle);
        error = found != m_DownloadingErrors.end() ? std::optional(found->second) : std::nullopt;
        return error.has_value();
    };
    const auto loaded = m_LoadedAssetBundles.find(name);
    // A recorded error hides even a loaded bundle until the errors are cleared.
    if (failed(name) || loaded == m_LoadedAssetBundles.end())
        return nullptr;
    if (const auto listed = m_Dependencies.find(name); listed != m_Dependencies.end()) {
        for (const std::string& dependency : listed->second) {
            // Stopping here keeps this error from being overwritten by the next dependency's test,
            // and the record is returned along with it.
            if (failed(dependency))
                break;
            if (!m_LoadedAssetBundles.contains(dependency))
                return nullptr;
        }
    }
    return &loaded->second;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
    UnloadAssetBundleInternal(name);
    UnloadDependencies(name);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
    std::optional<std::string> error;
    // A preserved bundle, or one that GetLoadedAssetBundle does not yield, keeps its count.
    if (m_preservableAssetsBundles.contains(name) || !GetLoadedAssetBundle(name, error))
        return;
    // A count of 2 falls to 1 and the record stays; from 1 it falls to 0 and the manager lets go
    // of the bundle.
    if (--m_LoadedAssetBundles.at(name).m_ReferencedCount == 0)
        m_LoadedAssetBundles.erase(name);
}

void AssetBundleManager::UnloadDependencies(const std::string& name) {
    const auto listed = m_Dependencies.find(name);
    if (listed == m_Dependencies.end())
        return;
    for (const std::string& dependency : listed->second)
        UnloadAssetBundleInternal(dependency);
    // With the list gone, a second call finds nothing, so no reference is given back twice for one
    // listing.
    m_Dependencies.erase(listed);
}

} // namespace AssetBundles
