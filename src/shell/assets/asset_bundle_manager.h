#pragma once

#include "engine/assets/bundle_request.h"
#include "shell/assets/load_operations.h"

#include <set>

namespace AssetBundles {

struct LoadedAssetBundle {
    Engine::BundlePtr m_AssetBundle;
    int m_ReferencedCount = 1;
};

/// Fetches bundles and their dependencies, counts references to the loaded ones, records failures and reports
/// one loading fraction. All of its state is class-wide; the component only gives it a step each frame.
/// Failures are never retried by themselves.
class AssetBundleManager : public Engine::Component {
public:
    using Names = std::vector<std::string>;

    // Addresses. A bundle's is the base followed directly by its name.

    static const std::string& BaseDownloadingURL() { return m_BaseDownloadingURL; }
    static void setBaseDownloadingURL(std::string url) { m_BaseDownloadingURL = std::move(url); }
    /// The folder of the packaged manifest copy.
    static const std::string& FallbackDownloadingURL() { return m_FallbackDownloadingURL; }
    static void setFallbackDownloadingURL(std::string url) { m_FallbackDownloadingURL = std::move(url); }
    static void SetSourceAssetBundleURL(const std::string& absoluteBase);
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    static void SetFallbackAssetBundleDirectory(const std::string& relativePath);
    static std::string GetStreamingAssetsPath();

    // The manifest.

    /// Starts the manager and fetches the manifest; may be called again.
    static std::shared_ptr<AssetBundleLoadManifestOperation>
    Initialize(const std::string& manifestBundleName);
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    static void setAssetBundleManifestObject(std::shared_ptr<const Engine::BundleManifest> manifest);
    static bool hasManifest() { return m_AssetBundleManifest != nullptr; }
    /// Preferred variants, best first.
    static const Names& ActiveVariants() { return m_ActiveVariants; }
    static void setActiveVariants(Names variants) { m_ActiveVariants = std::move(variants); }
    static std::string RemapVariantName(const std::string& name);

    // Bundles.

    /// Takes a reference to the bundle, fetching it and its dependencies if need be.
    static void LoadAssetBundle(const std::string& name, bool isManifest = false);
    /// The same without dependencies. True when it was loaded or downloading already.
    static bool LoadAssetBundleInternal(const std::string& name, bool isManifest);
    static void LoadDependencies(const std::string& name);
    /// Null without an error: not there yet. Null with one: it failed. A record with one: a dependency
    /// failed.
    static const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& name,
                                                         std::optional<std::string>& error);
    /// Gives a reference back. What was loaded from the bundle stays valid.
    static void UnloadAssetBundle(const std::string& name);
    static void UnloadAssetBundleInternal(const std::string& name);
    static void UnloadDependencies(const std::string& name);
    /// These are never released.
    static void MarkPreserved(const Names& names) {
        m_preservableAssetsBundles.insert(names.begin(), names.end());
    }
    static void ClearPreserved() { m_preservableAssetsBundles.clear(); }
    static void DisposeWWW(std::unique_ptr<Engine::BundleRequest>& request) { request.reset(); }

    // Operations.

    /// A sprite that is not named like its bundle is looked for in the bundle's sheet.
    static AssetOperationPtr LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                            Engine::AssetType type, bool loadBundle = true);
    /// Takes one reference for them all.
    static std::vector<AssetOperationPtr> LoadAssetAsync(const std::string& bundleName,
                                                         const Names& assetNames, Engine::AssetType type);
    static OperationPtr LoadLevelAsync(const std::string& bundleName, const std::string& levelName,
                                       bool isAdditive);

    // Progress and errors, since the last clear.

    /// How many downloads the coming load phase is expected to need.
    static int DummyTotal() { return _dummyTotal; }
    static void setDummyTotal(int total) { _dummyTotal = total; }
    static void FixDummyTotal() { _dummyTotal = LoadTotal(); }
    /// From 0 to 1; it never falls.
    static float LoadingProgress();
    /// Finished and failed downloads.
    static int LoadedCnt() { return m_LoadedCnt + static_cast<int>(m_DownloadingErrors.size()); }
    static int LoadingCnt() { return static_cast<int>(m_DownloadingWWWs.size()); }
    static int LoadTotal() { return LoadedCnt() + LoadingCnt(); }

    static bool HasError() { return !m_DownloadingErrors.empty(); }
    /// Records that a bundle does not hold what it must.
    static void RecordInvalid(const std::string& name);
    static void DebugLogError();
    static void ClearError() { m_DownloadingErrors.clear(); }
    /// Forgets the counters and errors, and drops the downloads and operations. Loaded bundles stay.
    static void ClearProgressInfo();

    void onUpdate() override;
    void onDestroy() override;

private:
    struct Download {
        std::unique_ptr<Engine::BundleRequest> request;
        /// Requests made meanwhile: each has its reference when the bundle arrives.
        int references = 1;
    };

    static bool requireManifest(const std::string& name);
    static bool isLoadedOrLoading(const std::string& name);
    static void settle(const std::string& name, const Download& download);
    template <class Operation, class... Args>
    static std::shared_ptr<Operation> enlist(Args&&... args);

    static inline std::string m_BaseDownloadingURL;
    static inline Names m_ActiveVariants;
    static inline std::shared_ptr<const Engine::BundleManifest> m_AssetBundleManifest;
    static inline std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    static std::map<std::string, Download> m_DownloadingWWWs;
    static inline std::map<std::string, std::string> m_DownloadingErrors;
    static inline std::vector<OperationPtr> m_InProgressOperations;
    static inline std::map<std::string, Names> m_Dependencies;
    static inline std::set<std::string> m_preservableAssetsBundles;
    static inline std::string m_FallbackDownloadingURL;
    static inline int m_LoadedCnt = 0;
    static inline float m_PoolLoadingProg = 0;
    static inline int _dummyTotal = 0;
    static inline Engine::Handle<AssetBundleManager> _driver;
};

} // namespace AssetBundles
