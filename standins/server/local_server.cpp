/*
 * Joins the master tables, the backend and an HTTPS listener into one server that can be stopped
 * and started again. Each request goes through `Parts::respond`, which opens the body of a game
 * call, asks the fault hook, gets the answer from the backend or the site, and seals it again.
 * Stopping destroys only the listener; the tables, store, keys and port stay for the next start.
 * The listener's threads share `Parts`, and `faultMutex` guards the hook and the stop flag.
 */
#include "standins/server/local_server.h"

#include "standins/files.h"
#include "standins/server/backend.h"
#include "standins/server/certificate.h"
#include "standins/server/listener.h"
#include "standins/server/site.h"

#include <fmt/format.h>

#include <condition_variable>

namespace Standins {
namespace {

namespace fs = std::filesystem;

ServerOptions withDataFolder(ServerOptions options) {
    // Made absolute first, so that paths derived from the folder survive a change of working
    // directory.
    options.dataFolder = absolute(options.dataFolder);
    create_directories(options.dataFolder);
    permissions(options.dataFolder, fs::perms::owner_all);
    return options;
}

/// The token leg's header is the bare word.
std::string callToken(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.header("x-authorization");
    // A header without the scheme gives an empty token, the same as no header at all.
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

Player storedPlayer(Store& store, std::optional<std::int64_t> id) {
    // The ids come oldest first, so the last is the newest player. With no players the id stays
    // unset, 0 is looked up instead, and a miss ends in the exception below.
    if (const std::vector<std::int64_t> ids = store.playerIds(); !id && !ids.empty())
        id = ids.back();
    if (std::optional<Player> player = store.findPlayer(id.value_or(0)))
        return *player;
    throw std::runtime_error("The local server has no such player");
}

} // namespace

// The order of the members matters. Each initializer uses those above it: the tables need the
// options, the backend needs both, and the identity comes from the backend's store. The listener
// is declared last and so destroyed first, while everything its threads use still exists.
struct LocalServer::Parts {
    ServerOptions options;
    Master master = Master::load(options.builtFiles / "server/master");
    Backend backend{options, master};
    std::string identity =
        backend.withStore([](Store& store) { return store.setting("identity", makeIdentity); });
    std::string address;

    std::mutex faultMutex;
    std::condition_variable stopping;
    bool stopped = true;
    FaultHook faultHook;

    std::optional<Listener> listener;

    explicit Parts(ServerOptions given) : options(withDataFolder(std::move(given))) {}

    /// Asks the hook, and sits out its stall.
    Fault faultFor(const Request& request) {
        // Held while the hook runs, which keeps hook calls one at a time. The hook must therefore
        // not call `setFaultHook` or `stop`, which take the same mutex.
        std::unique_lock lock(faultMutex);
        Fault fault = faultHook ? faultHook(request) : Fault{};
        // The wait releases the mutex, so other requests go on during a stall. It gives true only
        // when the server is stopping, and the request is then dropped; after a full stall it
        // gives false and the request proceeds.
        if (fault.stall.count() > 0 && stopping.wait_for(lock, fault.stall, [&] { return stopped; }))
            fault.drop = true;
        return fault;
    }

    std::optional<Response> respond(Request request) {
        const bool isPost = request.method == "POST";
        const bool isGameCall = isPost && request.path.starts_with("/api/");
        const std::string token = callToken(request);
        // Opened before the hook is asked, so that the hook can read `plain`. A body that cannot
        // be opened leaves it empty.
        if (isGameCall)
            request.plain = Cipher::open(request.body, token, backend.keys()).value_or("");

        const Fault fault = faultFor(request);
        if (fault.drop)
            return std::nullopt;
        // The first that applies wins: a fault's HTTP status, then its refusal, and only then real
        // work. A request that gets one of these faults never reaches the backend.
        Response response = fault.httpStatus ? Response{fault.httpStatus}
                            : fault.refusal  ? Response{200, Json{{"status_code", fault.refusal}}.dump()}
                            : isPost         ? backend.answer(request, token, address)
                                             : serveSite(options.builtFiles, master, request.path);
        if (fault.dropAnswer)
            return std::nullopt;
        // The order decides what each step sees. The rewrite gets plain text, sealing follows, and
        // tampering hits the sealed bytes: in a body of 10 bytes, the lowest bit of byte 5 flips.
        // Game calls with a status other than 200 go out unsealed.
        if (fault.rewrite)
            response.body = fault.rewrite(std::move(response.body));
        if (isGameCall && response.status == 200)
            response = {200, Cipher::seal(response.body, token, backend.keys()), "application/text"};
        if (fault.tamper && !response.body.empty())
            response.body[response.body.size() / 2] ^= 1;
        return response;
    }
};

fs::path builtFolder() {
    // Resolves the running program through Linux's `/proc`: for `/work/out/bin/server` the result
    // is `/work/out`.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

LocalServer::LocalServer(ServerOptions options) : _parts(std::make_unique<Parts>(std::move(options))) {
    start();
}

LocalServer::~LocalServer() {
    stop();
}

void LocalServer::start() {
    Parts& parts = *_parts;
    // A second start while listening does nothing.
    if (parts.listener)
        return;
    // Cleared before any request can arrive, since a stall would otherwise end at once and drop
    // its request.
    parts.stopped = false;
    parts.listener.emplace(parts.options.port, parts.identity,
                           [&parts](Request request) { return parts.respond(std::move(request)); });
    // Keeps the port actually taken. With port 0 the first start picks a free one, and later
    // starts ask for that same one, so the address stays valid.
    parts.options.port = parts.listener->port();
    parts.address = fmt::format("https://127.0.0.1:{}", parts.options.port);
    writePrivateFile(parts.options.dataFolder / "certificate.pem", certificateOf(parts.identity));
    writePrivateFile(clientSettingsFile(), clientSettings());
    // Comes last, because request threads read `address` and clients need the two files.
    // Connections made earlier wait until now.
    parts.listener->serve();
}

void LocalServer::stop() {
    {
        const std::scoped_lock lock(_parts->faultMutex);
        // Set under the mutex, so that a request about to stall cannot miss the change. The
        // listener's destructor waits for requests under way, so stalls have to be woken before it
        // is reset.
        _parts->stopped = true;
    }
    _parts->stopping.notify_all();
    _parts->listener.reset();
}

std::string LocalServer::address() const {
    return _parts->address;
}

fs::path LocalServer::clientSettingsFile() const {
    return _parts->options.dataFolder / "client-settings.json";
}

std::string LocalServer::clientSettings() const {
    const std::string& host = _parts->address;
    const Cipher::Keys& keys = _parts->backend.keys();
    // The ordered type writes the members in the order given here.
    const nlohmann::ordered_json settings{{"api_url", host + "/api"},
                                          {"asset_url", host + "/assets/"},
                                          {"support_url", host + "/support/"},
                                          {"pages_url", host + "/pages"},
                                          {"upload_url", host},
                                          {"platform_url", host + "/platform"},
                                          {"banner_url", host + "/adverts/banner.html"},
                                          {"ad_popup_url", host + "/adverts/popup.html"},
                                          {"share_url", host},
                                          {"share_hashtag", "Pomu"},
                                          {"sample_url", host},
                                          {"hmac_key", keys.salt},
                                          {"aes_key", keys.passPhrase},
                                          {"aes_iv", keys.iv},
                                          {"ca_file", _parts->options.dataFolder / "certificate.pem"}};
    return settings.dump(2) + "\n";
}

void LocalServer::advanceClock(std::chrono::seconds by) {
    _parts->backend.advanceClock(by);
}

void LocalServer::setFaultHook(FaultHook hook) {
    const std::scoped_lock lock(_parts->faultMutex);
    _parts->faultHook = std::move(hook);
}

std::vector<std::int64_t> LocalServer::playerIds() const {
    return _parts->backend.withStore([](Store& store) { return store.playerIds(); });
}

Player LocalServer::player(std::optional<std::int64_t> id) const {
    return _parts->backend.withStore([&](Store& store) { return storedPlayer(store, id); });
}

void LocalServer::editPlayer(const std::function<void(Player&)>& edit, std::optional<std::int64_t> id) {
    // Loading, editing and saving share one `withStore` call. If `edit` throws, the save is never
    // reached.
    _parts->backend.withStore([&](Store& store) {
        Player player = storedPlayer(store, id);
        edit(player);
        store.savePlayer(player);
    });
}

std::vector<PlatformPost> LocalServer::platformPosts() const {
    return _parts->backend.withStore([](Store& store) { return store.posts(); });
}

} // namespace Standins
