/*
 * Moves bundle loading on by one step each frame. A load call starts a request and enlists an
 * operation that waits for its bundle; onUpdate polls the requests, files each finished one as
 * loaded or failed, and then steps the operations. Initialize comes first, because it creates the
 * component that receives the frames and fetches the manifest that other loads need. Downloads,
 * errors and the loaded count also feed LoadingProgress.
 */
#include "shell/assets/asset_bundle_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "shell/assets/utility.h"

namespace AssetBundles {

using namespace Engine;

// Holds a download from its request until onUpdate settles it or ClearProgressInfo drops it.
std::map<std::string, AssetBundleManager::Download> AssetBundleManager::m_DownloadingWWWs;

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absoluteBase) {
    // The base must bring its own slash before the platform name. The one added at the end is
    // needed because bundle names are appended directly.
    m_BaseDownloadingURL = absoluteBase + Utility::GetPlatformName() + "/";
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    // Nothing is put between or after the parts, so the path must bring its own separators, the
    // last one included.
    m_BaseDownloadingURL = GetStreamingAssetsPath() + relativePath;
}

void AssetBundleManager::SetFallbackAssetBundleDirectory(const std::string& relativePath) {
    m_FallbackDownloadingURL = GetStreamingAssetsPath() + relativePath;
}

std::string AssetBundleManager::GetStreamingAssetsPath() {
    return "file://" + Resources::folder().string();
}

void AssetBundleManager::setAssetBundleManifestObject(std::shared_ptr<const BundleManifest> manifest) {
    m_AssetBundleManifest = std::move(manifest);
}

// Shares the operation between the caller and the list that onUpdate steps, so the caller can
// still read it after it has finished and left the list.
template <class Operation, class... Args>
std::shared_ptr<Operation> AssetBundleManager::enlist(Args&&... args) {
    auto operation = std::make_shared<Operation>(std::forward<Args>(args)...);
    m_InProgressOperations.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadManifestOperation>
AssetBundleManager::Initialize(const std::string& manifestBundleName) {
    if (!_driver)
        _driver = World::lasting().createChild("AssetBundleManager").add<AssetBundleManager>();
    // Loaded as a manifest, since the ordinary way refuses every bundle while there is no
    // manifest. A repeated call keeps the component but takes one more reference and enlists a new
    // operation.
    LoadAssetBundle(manifestBundleName, true);
    using Operation = AssetBundleLoadManifestOperation;
    return enlist<Operation>(manifestBundleName, Operation::kManifestAsset, AssetType::Manifest);
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() {
    return Initialize(Utility::GetPlatformName());
}

AssetOperationPtr AssetBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                     const std::string& assetName, AssetType type,
                                                     bool loadBundle) {
    if (loadBundle)
        LoadAssetBundle(bundleName);
    // Sprite "coin" from bundle "icons" is looked up among sub-assets, but "coin" from bundle
    // "coin" is loaded directly.
    if (type == AssetType::Sprite && bundleName != assetName)
        return enlist<AssetBundleLoadAssetWithSubAssetsOperation>(bundleName, assetName, type);
    return enlist<AssetBundleLoadAssetOperationFull>(bundleName, assetName, type);
}

std::vector<AssetOperationPtr> AssetBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                                  const Names& assetNames, AssetType type) {
    std::vector<AssetOperationPtr> operations;
    // The list is empty only for the first name, so three names load the bundle once and need one
    // unload. Without names nothing is loaded.
    for (const std::string& assetName : assetNames)
        operations.push_back(LoadAssetAsync(bundleName, assetName, type, operations.empty()));
    return operations;
}

OperationPtr AssetBundleManager::LoadLevelAsync(const std::string& bundleName, const std::string& levelName,
                                                bool isAdditive) {
    // The reference is held under the remapped name, so that is the name to unload.
    const std::string variant = RemapVariantName(bundleName);
    LoadAssetBundle(variant);
    return enlist<AssetBundleLoadLevelOperation>(variant, levelName, isAdditive);
}

void AssetBundleManager::onUpdate() {
    // Downloads go first, so that an operation can see a bundle in the same frame in which it
    // arrives.
    std::erase_if(m_DownloadingWWWs, [](const auto& entry) {
        const auto& [name, download] = entry;
        const bool done = download.request->poll();
        if (done)
            settle(name, download);
        return done;
    });
    std::erase_if(m_InProgressOperations, [](const OperationPtr& operation) { return !operation->Update(); });
}

void AssetBundleManager::settle(const std::string& name, const Download& download) {
    const BundleRequest& request = *download.request;
    if (!request.error().empty()) {
        m_DownloadingErrors[name] =
            fmt::format("Failed downloading bundle {} from {}: {}", name, request.url(), request.error());
    } else if (!request.bundle()) {
        RecordInvalid(name);
    } else {
        Log::info(fmt::format("Downloading {} is done at frame {}", name, Time::frame()));
        ++m_LoadedCnt;
        // The references gathered during the download carry over: a first request and two more
        // give a count of 3. A failed download files none.
        m_LoadedAssetBundles[name] = {request.bundle(), download.references};
    }
}

// Threads and pictures must not be left to the end of the process.
void AssetBundleManager::onDestroy() {
    ClearProgressInfo();
    m_LoadedAssetBundles.clear();
    m_Dependencies.clear();
    m_AssetBundleManifest.reset();
}

float AssetBundleManager::LoadingProgress() {
    int total = LoadTotal();
    if (_dummyTotal > 1) {
        // An estimate that proves too low is raised above the real total: 4 expected and 6 known
        // gives 6 + 2 + 1 = 9. An estimate of 0 or 1 is ignored.
        if (_dummyTotal < total)
            _dummyTotal = total + _dummyTotal / 2 + 1;
        total = _dummyTotal;
    }
    auto sum = static_cast<float>(LoadedCnt());
    for (const auto& [name, download] : m_DownloadingWWWs)
        sum += download.request->progress();
    // The sum is cut to hundredths of a download: 4 finished and two half done, of 10, give 500 /
    // 1000 = 0.5. The maximum keeps the fraction from falling when new downloads raise the total,
    // and a total of 0 leaves it as it was.
    if (total > 0)
        m_PoolLoadingProg =
            std::max(m_PoolLoadingProg, std::trunc(sum * 100) / (static_cast<float>(total) * 100));
    return m_PoolLoadingProg;
}

void AssetBundleManager::RecordInvalid(const std::string& name) {
    m_DownloadingErrors[name] = fmt::format("{} is not a valid asset bundle.", name);
}

void AssetBundleManager::DebugLogError() {
    for (const auto& [name, text] : m_DownloadingErrors)
        Log::info(fmt::format("{} : {}", name, text));
}

void AssetBundleManager::ClearProgressInfo() {
    m_LoadedCnt = 0;
    m_PoolLoadingProg = 0;
    // The list is emptied before the first Drop, so an operation that calls back into the manager
    // does not change the list being walked. The expected total is left as it is.
    for (const OperationPtr& operation : std::exchange(m_InProgressOperations, {}))
        operation->Drop();
    m_DownloadingWWWs.clear();
    m_DownloadingErrors.clear();
}

} // namespace AssetBundles
