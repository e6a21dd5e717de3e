/*
 * Asks the bundle manager for assets, waits until its operations are done and hands the results to
 * the caller's receiver, as coroutines spread over several frames. Single loads pass one at a time
 * through a gate made of _orderTicket, while array and bulk loads start at once. These three
 * routines hold a copy of _loadTicket, which isLoading counts. Afterwards releaseOrKeep either
 * unloads a bundle or notes its name for ClearAssetBundles. Initialize comes first, because it
 * tells the manager where bundles are found.
 */
#include "shell/assets/base_loader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/utility.h"

namespace AssetBundles {

using namespace Engine;

namespace {

using Operations = std::vector<AssetOperationPtr>;

void trimAll(BaseLoader::Names& names) {
    for (std::string& name : names)
        name = trimmed(name);
}

// The receiver is asked again right before the call, because frames have passed since the load
// began. `index` tells it which of its values belongs to the asset.
void deliver(const Receiver& receiver, std::size_t index, const Asset& asset) {
    if (!receiver.isGone())
        Log::guarded("a load's callback", [&] { receiver.deliver(index, asset); });
}

// Waits for one operation after another, which takes about as long as the slowest. The list is
// taken by value so that the routine's own frame keeps it across the waits.
Routine waitForAll(Operations operations) {
    for (const AssetOperationPtr& operation : operations)
        co_await Until{[&] { return operation->IsDone(); }};
}

/// One a frame, so that building the objects is spread out.
Routine deliverAll(Operations operations, Receiver receiver) {
    for (std::size_t index = 0; index < operations.size(); ++index) {
        // A missing asset is skipped and costs no frame, but the index still counts it: with the
        // second of three missing, the receiver gets 0 and 2, which keeps assets and values
        // paired.
        if (const Asset* asset = operations[index]->GetAsset()) {
            deliver(receiver, index, *asset);
            co_await NextFrame{};
        }
    }
}

} // namespace

Routine BaseLoader::Initialize(std::optional<std::string> baseUrl) {
    object().setParent(&World::lasting());
    const std::string packagedPath = kAssetBundlesPath + Utility::GetPlatformName() + "/";
    // Without a base URL the source and the fallback are the same packaged folder. Both are set
    // before the manager's own Initialize runs below.
    AssetBundleManager::SetFallbackAssetBundleDirectory(packagedPath);
    if (baseUrl)
        AssetBundleManager::SetSourceAssetBundleURL(*baseUrl);
    else
        AssetBundleManager::SetSourceAssetBundleDirectory(packagedPath);
    AssetBundleManager::MarkPreserved({"chr_common", "effects"});
    co_await AssetBundleManager::Initialize();
}

Routine BaseLoader::loadSingle(std::string bundle, std::string asset, bool unload, Receiver receiver) {
    const Ticket loading = _loadTicket;
    // The member itself holds one reference, so a use count of 2 makes orderCnt() 1, which is not
    // below ORDER_LIMIT, and the load waits. An error ends the wait too, and the queued load then
    // gives up.
    co_await Until{[&] { return AssetBundleManager::HasError() || orderCnt() < ORDER_LIMIT; }};
    if (AssetBundleManager::HasError() || receiver.isGone())
        co_return;

    // Nothing suspends between the test above and this line, so another routine cannot take the
    // turn first. The turn ends with the routine.
    const Ticket turn = _orderTicket;
    bundle = trimmed(bundle);
    const AssetOperationPtr operation =
        AssetBundleManager::LoadAssetAsync(bundle, trimmed(asset), receiver.type);
    co_await operation;
    co_await NextFrame{};
    Log::info(fmt::format("Loaded asset bundle : {}type: {}", bundle, nameOf(receiver.type)));
    // Points into what the operation holds. `operation` lives in this routine's frame, so the
    // pointer is still good after the next wait.
    const Asset* found = operation->GetAsset();
    co_await NextFrame{};
    if (found) {
        deliver(receiver, 0, *found);
        releaseOrKeep(bundle, unload);
    }
}

Routine BaseLoader::loadArray(std::string bundle, Names assets, bool unload, Receiver receiver) {
    if (AssetBundleManager::HasError() || assets.empty())
        co_return;
    const Ticket loading = _loadTicket;
    bundle = trimmed(bundle);
    trimAll(assets);
    const Operations operations = AssetBundleManager::LoadAssetAsync(bundle, assets, receiver.type);
    co_await waitForAll(operations);
    Log::info("Loaded asset bundle : " + bundle);
    co_await deliverAll(operations, receiver);
    Log::info("Callback asset bundle : " + bundle);
    releaseOrKeep(bundle, unload);
}

Routine BaseLoader::loadBulk(Names bundles, Names assets, bool unload, Receiver receiver) {
    // Bundles and assets are matched by index, so lists of unequal length load nothing.
    if (AssetBundleManager::HasError() || bundles.size() != assets.size())
        co_return;
    const Ticket loading = _loadTicket;
    trimAll(bundles);
    trimAll(assets);
    Operations operations;
    for (std::size_t index = 0; index < bundles.size(); ++index)
        operations.push_back(
            AssetBundleManager::LoadAssetAsync(bundles[index], assets[index], receiver.type));
    co_await waitForAll(operations);
    co_await deliverAll(operations, receiver);
    // With `unload`, a bundle named twice is unloaded twice, once for each request made above.
    for (const std::string& bundle : bundles)
        releaseOrKeep(bundle, unload);
}

// Takes no ticket, so neither isLoading nor the queue of single loads takes notice of it.
Routine BaseLoader::LoadLevel(std::string bundle, std::string level, bool isAdditive) {
    if (AssetBundleManager::HasError())
        co_return;
    const double startTime = Time::real();
    co_await AssetBundleManager::LoadLevelAsync(bundle, level, isAdditive);
    Log::info(fmt::format("Finished loading scene {} in {:.3f} seconds", level, Time::real() - startTime));
}

void BaseLoader::releaseOrKeep(const std::string& bundle, bool unload) {
    if (unload) {
        Log::info("Unload asset [" + bundle + "]");
        AssetBundleManager::UnloadAssetBundle(bundle);
    } else {
        loadedAssetBundleNameSet.insert(bundle);
    }
}

void BaseLoader::ClearAssetBundles() {
    Log::info("Unload asset all !!!!!!!!!!!!");
    // The set is emptied before the first unload, so the loop runs over names of its own and a
    // second call does not release them again.
    for (const std::string& bundle : std::exchange(loadedAssetBundleNameSet, {}))
        AssetBundleManager::UnloadAssetBundle(bundle);
    AssetBundleManager::ClearProgressInfo();
}

} // namespace AssetBundles
