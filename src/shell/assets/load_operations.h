#pragma once

#include "engine/assets/bundle.h"

namespace AssetBundles {

/// Takes one thing out of a bundle once that is in memory. The manager makes and steps it; the caller awaits
/// it.
class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;

    std::nullptr_t Current() const { return nullptr; }
    bool MoveNext() { return !IsDone(); }
    void Reset() {}
    bool keepWaiting() { return MoveNext(); }

    /// The manager's step, once a frame. False when it need not be stepped again.
    virtual bool Update() = 0;
    /// Whether a waiting caller may go on.
    virtual bool IsDone() = 0;
    /// The manager will not step it again: unless it has its bundle already, it is done, with nothing.
    void Drop() { _dropped = true; }

protected:
    bool dropped() const { return _dropped; }

private:
    bool _dropped = false;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive);

    bool Update() override;
    /// The scene is loaded by the call that first finds its data ready.
    bool IsDone() override;

private:
    void loadScene();

    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::optional<std::string> m_DownloadingError;
    std::shared_ptr<const Engine::AssetRequest> m_Request;
    bool _finished = false;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    /// Null until it is loaded, and when there is none.
    virtual const Engine::Asset* GetAsset() const = 0;

    template <class T>
    Engine::Asset::Ptr<T> GetAsset() const {
        const Engine::Asset* asset = GetAsset();
        return asset ? asset->as<T>() : nullptr;
    }
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    static constexpr const char* kManifestAsset = "AssetBundleManifest";

    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, Engine::AssetType type);

    bool Update() override;
    bool IsDone() override;
    using AssetBundleLoadAssetOperation::GetAsset;
    const Engine::Asset* GetAsset() const override;

protected:
    /// The name under which the bundle holds what is to be loaded.
    virtual const std::string& storedName() const { return m_AssetName; }

    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::optional<std::string> m_DownloadingError;
    Engine::AssetType m_Type;
    std::shared_ptr<const Engine::AssetRequest> m_Request;
};

/// Gives the manager its manifest: the host's, or for want of any the packaged copy. It is done only after
/// that.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;

    bool Update() override;
    bool IsDone() override { return _finished || dropped(); }

private:
    void usePackagedCopy() const;

    bool _finished = false;
};

/// Loads a sprite of the sheet that is stored under the bundle's own name.
class AssetBundleLoadAssetWithSubAssetsOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;

protected:
    const std::string& storedName() const override { return m_AssetBundleName; }
};

/// Hands out an asset that is at hand already.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(Engine::Asset asset)
        : m_SimulatedObject(std::move(asset)) {}

    bool Update() override { return false; }
    bool IsDone() override { return true; }
    using AssetBundleLoadAssetOperation::GetAsset;
    const Engine::Asset* GetAsset() const override { return &m_SimulatedObject; }

private:
    Engine::Asset m_SimulatedObject;
};

using OperationPtr = std::shared_ptr<AssetBundleLoadOperation>;
using AssetOperationPtr = std::shared_ptr<AssetBundleLoadAssetOperation>;

} // namespace AssetBundles
