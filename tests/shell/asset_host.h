#pragma once

#include "engine/assets/bundle_archive.h"
#include "engine/core/json.h"
#include "tests/support/engine_test.h"

#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace Testing {

/// A plain static file server on loopback, over a folder of bundles that a test publishes.
class AssetHost {
public:
    AssetHost();
    ~AssetHost();

    /// Ends in "/".
    const std::string& url() const { return _url; }
    Engine::Path file(const std::string& bundle) const { return _folder / "Android" / bundle; }

    /// Adds or replaces a bundle, and lists it in the manifest.
    void publish(const std::string& bundle, const Engine::BundleEntries& entries,
                 const std::vector<std::string>& dependencies = {});
    /// The same for any bytes.
    void publishFile(const std::string& bundle, const std::string& bytes,
                     const std::vector<std::string>& dependencies = {});
    /// The bundles asked for since the last call, in order.
    std::vector<std::string> takeRequests();

private:
    TempFolder _folder;
    std::string _url;
    Engine::Json _manifest;
    std::mutex _mutex;
    std::vector<std::string> _requests;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
};

} // namespace Testing
