#pragma once

#include "standins/server/database.h"
#include "standins/server/local_server.h"

namespace Standins {

/// What the server keeps on disk. An account is a platform user's id, or "guest:" and a guest's.
class Store {
public:
    struct Session {
        std::string account;
        Moment expiresAt = 0;
    };

    explicit Store(const std::filesystem::path& file);

    template <typename Work>
    auto transaction(Work work) {
        return _database.transaction(work);
    }

    /// The value kept under `name`; the first time, the one that `make` gives.
    std::string setting(const std::string& name, const std::function<std::string()>& make);
    void setSetting(const std::string& name, const std::string& value);

    std::vector<std::int64_t> playerIds();
    std::optional<Player> findPlayer(const std::string& account);
    std::optional<Player> findPlayer(std::int64_t id);
    void addPlayer(const std::string& account, const Player& player);
    void savePlayer(const Player& player);
    void movePlayer(std::int64_t id, const std::string& account);

    /// A new access token, which ends the account's last. Only its digest is kept.
    std::string openSession(const Session& session);
    std::optional<Session> findSession(const std::string& token);

    /// Returns the photo's object id. Only a player's latest few are kept.
    std::string addPhoto(std::int64_t playerId, std::string_view bytes);
    bool hasPhoto(std::int64_t playerId, const std::string& objectId);

    void addPost(const PlatformPost& post);
    std::vector<PlatformPost> posts();

private:
    Database _database;
};

/// Unguessable text for tokens and ids.
std::string newToken();

} // namespace Standins
