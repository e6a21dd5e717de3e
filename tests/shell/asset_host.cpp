/*
 * Serves a temporary folder over HTTP from a thread of its own and notes the name of each file
 * asked for. Publishing writes a bundle and then the manifest that lists it.
 */
#include "tests/shell/asset_host.h"

#include "engine/assets/hash128.h"

#include <httplib.h>

namespace Testing {

using namespace Engine;

AssetHost::AssetHost() : _server(std::make_unique<httplib::Server>()) {
    _server->set_mount_point("/", _folder.path());
    // One request per connection, so no idle client holds up the stop.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);
    // Runs on the server's threads, hence the lock. Unhandled passes the request on to the folder,
    // so files that are missing are noted too.
    _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(Path(request.path).filename());
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The system picks the port, so binding must come before the address is known.
    _url = fmt::format("http://127.0.0.1:{}/", _server->bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running())
        std::this_thread::yield();
}

AssetHost::~AssetHost() {
    // Must come before the join, which waits for listening to end.
    _server->stop();
    _thread.join();
}

void AssetHost::publish(const std::string& bundle, const BundleEntries& entries,
                        const std::vector<std::string>& dependencies) {
    publishFile(bundle, packBundle(entries), dependencies);
}

void AssetHost::publishFile(const std::string& bundle, const std::string& bytes,
                            const std::vector<std::string>& dependencies) {
    Files::replace(file(bundle), bytes);
    // The hash is taken now: a test that changes the file later leaves it out of step.
    _manifest["bundles"][bundle] = {{"hash", Hash128::of(bytes).text()}, {"dependencies", dependencies}};
    Files::replace(file("Android"), packBundle({{"AssetBundleManifest.json", _manifest.dump()}}));
}

std::vector<std::string> AssetHost::takeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

} // namespace Testing
