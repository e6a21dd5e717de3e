/*
 * Waits for a bundle to be in memory, then starts an asynchronous load from it and reports when
 * the result can be used. Two sides poll an operation: the manager calls Update until that returns
 * false, and the awaiting caller asks IsDone. They meet in m_Request, which is null until the
 * bundle is there, and in m_DownloadingError, which ends the wait without a result. The manifest
 * operation goes further and passes what it loaded to the manager itself.
 */
#include "shell/assets/load_operations.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "shell/assets/asset_bundle_manager.h"

namespace AssetBundles {

using namespace Engine;

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive)
    : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request)
        return false;
    if (const auto* loaded = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError))
        m_Request = loaded->m_AssetBundle->loadAsync(m_LevelName, AssetType::Scene);
    return !m_Request;
}

bool AssetBundleLoadLevelOperation::IsDone() {
    if (!m_Request) {
        if (m_DownloadingError)
            Log::error(*m_DownloadingError);
        return m_DownloadingError || dropped();
    }
    // The flag is set once the data is ready, and before loadScene runs. The first ready call gets
    // false back from the exchange and loads the scene; later calls get true and skip it.
    if (m_Request->isDone() && !std::exchange(_finished, true))
        loadScene();
    return _finished;
}

void AssetBundleLoadLevelOperation::loadScene() {
    // Tested before anything is unloaded, so a missing scene leaves the present ones standing. The
    // operation still counts as done.
    if (m_Request->result().empty()) {
        Log::error(fmt::format("The bundle {} holds no scene {}", m_AssetBundleName, m_LevelName));
        return;
    }
    if (!m_IsAdditive) {
        for (const std::string& scene : World::loadedScenes())
            World::unload(scene);
    }
    const auto scene = m_Request->result().front().as<BundledScene>();
    World::load(m_LevelName, [&](SceneObject& root) { scene->root->instantiate(&root); });
}

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName,
                                                                     std::string assetName, AssetType type)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request)
        return false;
    // The bundle is asked for storedName(), while GetAsset looks for m_AssetName in the result.
    // For a sprite "b" in the bundle "sheet", the sub-asset operation loads "sheet" and then picks
    // "b" out of it.
    if (const auto* loaded = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError))
        m_Request = loaded->m_AssetBundle->loadAsync(storedName(), m_Type);
    return !m_Request;
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    // Once there is a request, it alone decides. An error or a drop counts only before that.
    if (m_Request)
        return m_Request->isDone();
    if (m_DownloadingError)
        Log::warning(*m_DownloadingError);
    return m_DownloadingError || dropped();
}

const Asset* AssetBundleLoadAssetOperationFull::GetAsset() const {
    if (!m_Request || !m_Request->isDone())
        return nullptr;
    const AssetFamily& family = m_Request->result();
    // The result points into the request's family, so the operation has to be kept for as long as
    // the asset is used.
    const auto found = std::ranges::find(family, m_AssetName, &Asset::name);
    return found != family.end() ? &*found : nullptr;
}

bool AssetBundleLoadManifestOperation::Update() {
    AssetBundleLoadAssetOperationFull::Update();
    // Stepping goes on while a request is running, or while there is neither a request nor an
    // error. The base's return value is ignored because it would end the stepping as soon as the
    // request had started.
    if (m_Request ? !m_Request->isDone() : !m_DownloadingError)
        return true;

    // Let go of, so that the next initialisation asks the host again.
    AssetBundleManager::UnloadAssetBundle(m_AssetBundleName);
    if (auto manifest = GetAsset<BundleManifest>()) {
        AssetBundleManager::setAssetBundleManifestObject(std::move(manifest));
    } else {
        if (m_DownloadingError)
            Log::warning(*m_DownloadingError);
        else
            AssetBundleManager::RecordInvalid(m_AssetBundleName);
        // One that came from the host earlier is no older than the copy, and is what the cache was filled by.
        if (!AssetBundleManager::hasManifest())
            usePackagedCopy();
    }
    // Set last, because IsDone looks at this flag and not at the request: a finished request alone
    // does not let the caller go on before the manifest has been handled.
    _finished = true;
    return false;
}

void AssetBundleLoadManifestOperation::usePackagedCopy() const {
    const std::string file =
        replaceAll(AssetBundleManager::FallbackDownloadingURL() + m_AssetBundleName, "file:///", "/");
    const BundlePtr copy = Bundle::openFile(file);
    // A file that does not open gives an empty family, so both failures end in the one error
    // below.
    const AssetFamily found = copy ? copy->load(kManifestAsset, AssetType::Manifest) : AssetFamily();
    if (found.empty())
        Log::error("The packaged manifest cannot be read: " + file);
    else
        AssetBundleManager::setAssetBundleManifestObject(found.front().as<BundleManifest>());
}

} // namespace AssetBundles
