#pragma once

#include "shell/assets/load_operations.h"
#include "shell/assets/receiver.h"

#include <set>

namespace AssetBundles {

/// Loads named assets out of bundles and hands each to a callback, in a later frame, with a value of the
/// caller's. With `unload` the bundle is released right after; otherwise at the next `ClearAssetBundles`. An
/// asset that is missing calls nothing back, and while the manager has an error no load starts.
class BaseLoader : public virtual Engine::Component {
public:
    using Names = std::vector<std::string>;

    static constexpr const char* kAssetBundlesPath = "/AssetBundles/";
    static constexpr int ORDER_LIMIT = 1;

    /// Fetches the manifest from the host at `baseUrl`, or without one from the packaged folder.
    /// `AssetBundleManager::HasError` tells how it went.
    Engine::Routine Initialize(std::optional<std::string> baseUrl);

    /// Single loads are served one at a time, in order.
    template <class TAsset, class TVal>
    Engine::Routine LoadAsset(std::string bundle, std::string asset, TVal value, bool unload,
                              LoadCallback<TAsset, TVal> callback) {
        return loadSingle(std::move(bundle), std::move(asset), unload,
                          Receiver::of<TAsset, TVal>({std::move(value)}, std::move(callback)));
    }
    /// Several assets of one bundle, delivered one a frame. Does not queue.
    template <class TAsset, class TVal>
    Engine::Routine LoadAsset(std::string bundle, Names assets, std::vector<TVal> values, bool unload,
                              LoadCallback<TAsset, TVal> callback) {
        return loadArray(std::move(bundle), std::move(assets), unload,
                         Receiver::of<TAsset, TVal>(std::move(values), std::move(callback)));
    }
    /// One asset from each of several bundles. Does not queue.
    template <class TAsset, class TVal>
    Engine::Routine LoadAssetBulk(Names bundles, Names assets, std::vector<TVal> values, bool unload,
                                  LoadCallback<TAsset, TVal> callback) {
        return loadBulk(std::move(bundles), std::move(assets), unload,
                        Receiver::of<TAsset, TVal>(std::move(values), std::move(callback)));
    }
    /// The caller releases the scene's bundle.
    Engine::Routine LoadLevel(std::string bundle, std::string level, bool isAdditive);

    /// Releases each kept bundle once, and has the manager forget its progress, downloads and errors.
    void ClearAssetBundles();

    /// Whether any load is queued, waiting or delivering.
    bool isLoading() const { return _loadTicket.use_count() > 1; }

    void onStart() override { start(Initialize(std::nullopt)); }

private:
    /// A routine holds a copy while it is counted, so no way of ending can leave the count wrong.
    using Ticket = std::shared_ptr<const void>;

    int orderCnt() const { return static_cast<int>(_orderTicket.use_count()) - 1; }

    Engine::Routine loadSingle(std::string bundle, std::string asset, bool unload, Receiver receiver);
    Engine::Routine loadArray(std::string bundle, Names assets, bool unload, Receiver receiver);
    Engine::Routine loadBulk(Names bundles, Names assets, bool unload, Receiver receiver);
    void releaseOrKeep(const std::string& bundle, bool unload);

    Ticket _orderTicket = std::make_shared<char>();
    Ticket _loadTicket = std::make_shared<char>();
    std::set<std::string> loadedAssetBundleNameSet;
};

} // namespace AssetBundles
