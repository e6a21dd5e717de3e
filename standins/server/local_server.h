#pragma once

#include "standins/server/http.h"
#include "standins/server/player.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Standins {

/// The folder above the running program's own, where the build puts `server/`, `assets/` and `resources/`.
std::filesystem::path builtFolder();

struct ServerOptions {
    /// Holds the database, the certificate and the client's settings. Made owner-only.
    std::filesystem::path dataFolder;
    /// 0 takes a free one.
    int port = 0;
    std::filesystem::path builtFiles = builtFolder();
    /// Fixes every choice of the rules. Keys and tokens are always unpredictable.
    std::optional<std::uint64_t> seed;
    /// Called from the server's threads. What `advanceClock` has added comes on top.
    std::function<std::chrono::system_clock::time_point()> calendar = std::chrono::system_clock::now;
};

/// Something that left the game through the platform.
struct PlatformPost {
    /// A friend's id, or "timeline".
    std::string recipient;
    /// JSON: a message's "template_id" and "main_text", or a timeline post's "oid" or "prop_id".
    std::string content;
};

/// The game server, the asset host, the web pages and the messaging platform, over TLS on loopback.
/// Failures to set up or to listen throw `std::runtime_error` with a message for the player.
class LocalServer {
public:
    /// Opens the data folder and starts listening.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    /// Finishes the requests under way; after it, connections are refused.
    void stop();
    /// Listens again, on the same port.
    void start();

    /// "https://127.0.0.1:PORT"
    std::string address() const;
    /// A complete settings file for the game, and its text.
    std::filesystem::path clientSettingsFile() const;
    std::string clientSettings() const;

    /// Moves the server's calendar on. It is not set back at the next start.
    void advanceClock(std::chrono::seconds by);

    // For tests.

    void setFaultHook(FaultHook hook);
    /// Oldest first.
    std::vector<std::int64_t> playerIds() const;
    /// Without an id, the newest player. Throws when there is none.
    Player player(std::optional<std::int64_t> id = {}) const;
    void editPlayer(const std::function<void(Player&)>& edit, std::optional<std::int64_t> id = {});
    std::vector<PlatformPost> platformPosts() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Standins
