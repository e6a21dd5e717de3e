#include "keyring/keyring.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace Keyring {
namespace {

using Path = std::filesystem::path;

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNameSize = 16;
/// More than a key file or a name file ever holds.
constexpr std::size_t kLargestFile = 4096;

const SecretSchema kSchema = {
    "pomu.Key", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}}};

std::mutex mutex;
/// The keys found in this run, by key file. The keyring may lock meanwhile.
std::map<Path, std::string> found;

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("No random bytes for a key");
    return bytes;
}

std::string toHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes)
        hex.append({kDigits[byte >> 4], kDigits[byte & 15]});
    return hex;
}

/// None when there is no such file. Throws `OutOfReach` when there is one that cannot be read: it may be the
/// only way to the key, so nothing may take its place.
std::optional<std::string> readFile(const Path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    std::string bytes(kLargestFile, '\0');
    std::size_t size = 0;
    struct stat status {};
    bool read = file >= 0 && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    while (read && size < bytes.size()) {
        const ssize_t count = ::read(file, bytes.data() + size, bytes.size() - size);
        read = count >= 0;
        if (count <= 0)
            break;
        size += static_cast<std::size_t>(count);
    }
    if (file >= 0)
        ::close(file);
    if (!read)
        throw OutOfReach("Cannot read " + path.string());
    bytes.resize(size);
    return bytes;
}

/// Replaces the file at once with one that only its owner can read, making its folder, or throws.
void writePrivateFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const Path draft = Path(path) += ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written =
        file >= 0 && ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
    if (file >= 0)
        ::close(file);
    if (!written)
        throw std::runtime_error("Cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

template <typename Object, auto free>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { free(object); })>;
using Failure = Owned<GError, g_error_free>;
using Value = Owned<SecretValue, secret_value_unref>;
using Bus = Owned<GDBusConnection, g_object_unref>;

/// The session's bus, which the keyring's library uses too. None when the session has none: the library
/// would then try to start one. A bus that goes away must not end the game, as it would by default.
Bus sessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address)
        return nullptr;
    Bus bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (bus)
        g_dbus_connection_set_exit_on_close(bus.get(), false);
    return bus;
}

/// None when the keyring does not hold the key. Throws `OutOfReach` when no keyring answers.
std::optional<std::string> lookUp(const std::string& name) {
    const Bus bus = sessionBus();
    if (!bus)
        throw OutOfReach("No keyring runs in this session");
    GError* error = nullptr;
    const Value value(
        secret_password_lookup_binary_sync(&kSchema, nullptr, &error, "name", name.c_str(), nullptr));
    if (const Failure failure{error})
        throw OutOfReach(std::string("No keyring answers: ") + failure->message);
    if (!value)
        return std::nullopt;
    gsize size = 0;
    const gchar* bytes = secret_value_get(value.get(), &size);
    return std::string(bytes, size);
}

/// Whether a keyring took the key.
bool store(const std::string& name, const std::string& label, const std::string& key) {
    const Bus bus = sessionBus();
    if (!bus)
        return false;
    const Value value(
        secret_value_new(key.data(), static_cast<gssize>(key.size()), "application/octet-stream"));
    GError* error = nullptr;
    const bool stored =
        secret_password_store_binary_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(),
                                          nullptr, &error, "name", name.c_str(), nullptr);
    const Failure failure{error};
    return stored && !failure;
}

/// Puts the key in the keyring when one runs, and notes its name in `nameFile`.
bool intoKeyring(const Path& nameFile, const std::string& label, const std::string& key) {
    const std::string name = toHex(randomBytes(kNameSize));
    if (!store(name, label, key))
        return false;
    writePrivateFile(nameFile, name);
    return true;
}

std::optional<std::string> reach(const Path& keyFile, const std::string& label, bool make) {
    const Path nameFile = Path(keyFile).replace_extension(".keyring");
    std::error_code ignored;
    if (const std::optional<std::string> name = readFile(nameFile)) {
        const std::optional<std::string> key = lookUp(*name);
        if (!key || key->size() != kKeySize)
            throw OutOfReach("This keyring does not hold the key");
        // What a move into the keyring that was cut short left behind.
        std::filesystem::remove(keyFile, ignored);
        return key;
    }
    if (std::optional<std::string> key = readFile(keyFile); key && key->size() == kKeySize) {
        try {
            if (intoKeyring(nameFile, label, *key))
                std::filesystem::remove(keyFile, ignored);
        } catch (const std::runtime_error&) {
            // The key stays where it was, for a later start to move.
        }
        return key;
    }
    if (!make)
        return std::nullopt;
    std::string key = randomBytes(kKeySize);
    if (!intoKeyring(nameFile, label, key))
        writePrivateFile(keyFile, key);
    return key;
}

} // namespace

std::optional<std::string> key(const Path& keyFile, const std::string& label, bool make) {
    const std::scoped_lock lock(mutex);
    if (const auto known = found.find(keyFile); known != found.end())
        return known->second;
    std::optional<std::string> key = reach(keyFile, label, make);
    if (key)
        found.emplace(keyFile, *key);
    return key;
}

} // namespace Keyring
