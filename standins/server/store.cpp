/*
 * Keeps the server's state in five SQLite tables, one short statement or two per call. A player is
 * a single JSON text in `state`, with the id and account beside it as columns to search by, so a
 * save rewrites the whole text. The constructor creates the tables before another method can use
 * them. Beyond that, no method here opens a transaction: a caller that finds a player, changes it
 * and saves it has to put those steps inside `transaction` to make them one.
 */
#include "standins/server/store.h"

#include "standins/crypto/cipher.h"

#include <nlohmann/json.hpp>

namespace Standins {

// The member names become the JSON keys, and reading throws on a key that is absent. A member
// added or renamed here therefore makes the players already stored unreadable until their texts
// are converted.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OwnedGoods, exp, gradeUpPending)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Acquaintance, name, friendlyPoints, visits, timesFound)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Dome, id, motions, footprints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bowl, foodId, emptyAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Feeding, friendIndex, at)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Present, id, assetId, count, messageId, at)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Allowance, day, candyVideos, treasureVideos, postRewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(VideoTicket, token, type)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, id, onPlatform, tutorialStep, freeCandy, paidCandy, jewels, dome,
                                   domes, goods, book, favourite, bowl, countedUntil, fedSeconds, foodLog,
                                   presents, lastPresentId, allowance, video, inviting, invited, friendsFedAt)

namespace {

// Counted for each player apart, not over the whole table.
constexpr int kPhotosKept = 20;

// The inserts below name no columns, so their values must keep this column order. `IF NOT EXISTS`
// leaves a table of an existing file as it is: a column changed here does not reach it.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS players (id INTEGER UNIQUE, account TEXT UNIQUE, state TEXT)",
    "CREATE TABLE IF NOT EXISTS sessions (account TEXT PRIMARY KEY, digest TEXT UNIQUE, expires INTEGER)",
    "CREATE TABLE IF NOT EXISTS photos (oid TEXT UNIQUE, player INTEGER, image BLOB)",
    "CREATE TABLE IF NOT EXISTS posts (recipient TEXT, content TEXT)",
};

std::string encode(const Player& player) {
    return nlohmann::json(player).dump();
}

// Both searches are by a UNIQUE column, so there is one row at most. Text that is not a player's
// JSON throws, and is not taken for a missing player.
std::optional<Player> decode(const std::vector<Database::Row>& rows) {
    if (rows.empty())
        return std::nullopt;
    return nlohmann::json::parse(rows[0][0]).get<Player>();
}

// Equal tokens give equal digests, which lets a session be looked up though its token is not
// stored.
std::string digestOf(const std::string& token) {
    return Cipher::toHex(Cipher::sha256(token));
}

} // namespace

// 24 random bytes make 48 hex digits.
std::string newToken() {
    return Cipher::toHex(Cipher::randomBytes(24));
}

Store::Store(const std::filesystem::path& file) : _database(file) {
    transaction([&] {
        for (const char* table : kTables)
            _database.run(table);
        return true;
    });
}

// `make` runs only if there is no row. An empty value that was stored counts as present and is not
// made again.
std::string Store::setting(const std::string& name, const std::function<std::string()>& make) {
    if (const auto rows = _database.run("SELECT value FROM settings WHERE name = ?", {name}); !rows.empty())
        return rows[0][0];
    std::string value = make();
    setSetting(name, value);
    return value;
}

// `name` is the primary key, so REPLACE overwrites the earlier value instead of adding a second
// row.
void Store::setSetting(const std::string& name, const std::string& value) {
    _database.run("REPLACE INTO settings VALUES (?, ?)", {name, value});
}

// Rowid order is the order in which players were added. Saving and moving update the row in place,
// so neither changes it.
std::vector<std::int64_t> Store::playerIds() {
    std::vector<std::int64_t> ids;
    for (const Database::Row& row : _database.run("SELECT id FROM players ORDER BY rowid"))
        ids.push_back(std::stoll(row[0]));
    return ids;
}

std::optional<Player> Store::findPlayer(const std::string& account) {
    return decode(_database.run("SELECT state FROM players WHERE account = ?", {account}));
}

std::optional<Player> Store::findPlayer(std::int64_t id) {
    return decode(_database.run("SELECT state FROM players WHERE id = ?", {id}));
}

// A plain INSERT: an id or account already taken violates its UNIQUE column and does not overwrite
// the other player.
void Store::addPlayer(const std::string& account, const Player& player) {
    _database.run("INSERT INTO players VALUES (?, ?, ?)", {player.id, account, encode(player)});
}

// An id that is not in the table matches no row, and nothing is stored.
void Store::savePlayer(const Player& player) {
    _database.run("UPDATE players SET state = ? WHERE id = ?", {encode(player), player.id});
}

// The account stands outside the JSON, so the state needs no rewriting. Sessions are not moved:
// one opened for the old account still names that account.
void Store::movePlayer(std::int64_t id, const std::string& account) {
    _database.run("UPDATE players SET account = ? WHERE id = ?", {account, id});
}

// The account is the primary key of `sessions`, so REPLACE removes its earlier row, and the
// earlier digest with it. The plain token exists only in this return value.
std::string Store::openSession(const Session& session) {
    std::string token = newToken();
    _database.run("REPLACE INTO sessions VALUES (?, ?, ?)",
                  {session.account, digestOf(token), session.expiresAt});
    return token;
}

// An expired session is found too. The time is not compared here, so the caller must look at
// `expiresAt`.
std::optional<Store::Session> Store::findSession(const std::string& token) {
    const auto rows =
        _database.run("SELECT account, expires FROM sessions WHERE digest = ?", {digestOf(token)});
    if (rows.empty())
        return std::nullopt;
    return Session{rows[0][0], std::stoll(rows[0][1])};
}

std::string Store::addPhoto(std::int64_t playerId, std::string_view bytes) {
    std::string objectId = newToken();
    // The cast stores the image as a blob even where the bytes are bound as text.
    _database.run("INSERT INTO photos VALUES (?, ?, CAST(? AS BLOB))", {objectId, playerId, bytes});
    // Newest first, OFFSET skips the photos to keep and LIMIT -1 takes all the rest. With 21
    // photos, 20 are skipped and the oldest one is deleted.
    _database.run("DELETE FROM photos WHERE rowid IN "
                  "(SELECT rowid FROM photos WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                  {playerId, kPhotosKept});
    return objectId;
}

// Both columns must match, so another player's photo counts as absent.
bool Store::hasPhoto(std::int64_t playerId, const std::string& objectId) {
    return !_database.run("SELECT 1 FROM photos WHERE oid = ? AND player = ?", {objectId, playerId}).empty();
}

void Store::addPost(const PlatformPost& post) {
    _database.run("INSERT INTO posts VALUES (?, ?)", {post.recipient, post.content});
}

std::vector<PlatformPost> Store::posts() {
    std::vector<PlatformPost> posts;
    for (const Database::Row& row : _database.run("SELECT recipient, content FROM posts ORDER BY rowid"))
        posts.push_back({row[0], row[1]});
    return posts;
}

} // namespace Standins
