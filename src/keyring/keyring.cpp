#include "keyring/keyring.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Keyring {
namespace {

using Path = std::filesystem::path;

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNameSize = 16;
/// More than a key file or a name file ever holds.
constexpr std::size_t kLargestFile = 4096;
/// How long one request may wait for the keyring's answers before it counts as none.
constexpr auto kAnswerTime = std::chrono::seconds(3);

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

/// Where a service keeps the deadline of the request that it serves.
constexpr const char* kDeadline = "pomu-deadline";

/// The library may hold on to a service after its request, but not to that request's deadline.
void release(SecretService* service) {
    g_object_set_data(G_OBJECT(service), kDeadline, nullptr);
    g_object_unref(service);
}

template <typename Object, auto free>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { free(object); })>;
using Failure = Owned<GError, g_error_free>;
using Value = Owned<SecretValue, secret_value_unref>;
using Bus = Owned<GDBusConnection, g_object_unref>;
using Service = Owned<SecretService, release>;
using Attributes = Owned<GHashTable, g_hash_table_unref>;

/// Cancels one request to the keyring once it has waited too long for an answer. The clock stops while the
/// keyring asks the player to unlock it, and starts again when the player has answered.
class Deadline {
public:
    Deadline() : _timer([this](const std::stop_token& stop) { run(stop); }) {}

    GCancellable* cancellable() const { return _cancellable.get(); }
    bool ranOut() const { return g_cancellable_is_cancelled(_cancellable.get()); }
    void pause() { set(std::nullopt); }
    void restart() { set(Clock::now() + kAnswerTime); }

private:
    using Clock = std::chrono::steady_clock;

    void set(std::optional<Clock::time_point> end) {
        {
            const std::scoped_lock lock(_mutex);
            _end = end;
        }
        _changed.notify_all();
    }

    void run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (!stop.stop_requested()) {
            if (!_end) {
                _changed.wait(lock, stop, [&] { return _end.has_value(); });
                continue;
            }
            const Clock::time_point end = *_end;
            if (!_changed.wait_until(lock, stop, end, [&] { return _end != end; }) &&
                !stop.stop_requested()) {
                g_cancellable_cancel(_cancellable.get());
                return;
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<Clock::time_point> _end = Clock::now() + kAnswerTime;
    const Owned<GCancellable, g_object_unref> _cancellable{g_cancellable_new()};
    std::jthread _timer;
};

/// The library's own service class, to which the prompts below hand their work on.
SecretServiceClass* parentClass = nullptr;

void untimed(SecretService* service, void (Deadline::*change)()) {
    if (auto* deadline = static_cast<Deadline*>(g_object_get_data(G_OBJECT(service), kDeadline)))
        (deadline->*change)();
}

void promptAsync(SecretService* service, SecretPrompt* prompt, const GVariantType* type,
                 GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
    untimed(service, &Deadline::pause);
    parentClass->prompt_async(service, prompt, type, cancellable, callback, data);
}

GVariant* promptFinish(SecretService* service, GAsyncResult* result, GError** error) {
    untimed(service, &Deadline::restart);
    return parentClass->prompt_finish(service, result, error);
}

GVariant* promptSync(SecretService* service, SecretPrompt* prompt, GCancellable* cancellable,
                     const GVariantType* type, GError** error) {
    untimed(service, &Deadline::pause);
    GVariant* answer = parentClass->prompt_sync(service, prompt, cancellable, type, error);
    untimed(service, &Deadline::restart);
    return answer;
}

/// The library's service, but for its unlock prompts, which stop the clock of the request that asks.
GType timedServiceType() {
    static const GType type = g_type_register_static_simple(
        SECRET_TYPE_SERVICE, "PomuTimedService", sizeof(SecretServiceClass),
        [](gpointer type, gpointer) {
            parentClass = static_cast<SecretServiceClass*>(g_type_class_peek_parent(type));
            auto* timed = static_cast<SecretServiceClass*>(type);
            timed->prompt_async = promptAsync;
            timed->prompt_finish = promptFinish;
            timed->prompt_sync = promptSync;
        },
        sizeof(SecretService), nullptr, GTypeFlags{});
    return type;
}

std::string noAnswer(const Deadline& deadline, const GError& error) {
    return std::string("No keyring answers: ") + (deadline.ranOut() ? "it took too long" : error.message);
}

/// The session's bus, which the keyring's library uses too. None when the session has none: the library
/// would then try to start one. A bus that goes away must not end the game, as it would by default.
Bus sessionBus(const Deadline& deadline) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address)
        return nullptr;
    Bus bus(g_bus_get_sync(G_BUS_TYPE_SESSION, deadline.cancellable(), nullptr));
    if (bus)
        g_dbus_connection_set_exit_on_close(bus.get(), false);
    return bus;
}

/// The keyring, for one request that `deadline` times. Throws `OutOfReach` when none answers.
Service openService(Deadline& deadline) {
    const Bus bus = sessionBus(deadline);
    if (!bus)
        throw OutOfReach("No keyring runs in this session");
    GError* error = nullptr;
    Service service(secret_service_open_sync(timedServiceType(), nullptr, SECRET_SERVICE_OPEN_SESSION,
                                             deadline.cancellable(), &error));
    if (const Failure failure{error})
        throw OutOfReach(noAnswer(deadline, *failure));
    g_object_set_data(G_OBJECT(service.get()), kDeadline, &deadline);
    return service;
}

/// None when the keyring does not hold the key. Throws `OutOfReach` when no keyring answers.
std::optional<std::string> lookUp(const std::string& name) {
    Deadline deadline;
    const Service service = openService(deadline);
    const Attributes attributes(secret_attributes_build(&kSchema, "name", name.c_str(), nullptr));
    GError* error = nullptr;
    const Value value(secret_service_lookup_sync(service.get(), &kSchema, attributes.get(),
                                                 deadline.cancellable(), &error));
    if (const Failure failure{error})
        throw OutOfReach(noAnswer(deadline, *failure));
    if (!value)
        return std::nullopt;
    gsize size = 0;
    const gchar* bytes = secret_value_get(value.get(), &size);
    return std::string(bytes, size);
}

/// Whether a keyring took the key.
bool store(const std::string& name, const std::string& label, const std::string& key) {
    Deadline deadline;
    Service service;
    try {
        service = openService(deadline);
    } catch (const OutOfReach&) {
        return false;
    }
    const Attributes attributes(secret_attributes_build(&kSchema, "name", name.c_str(), nullptr));
    const Value value(
        secret_value_new(key.data(), static_cast<gssize>(key.size()), "application/octet-stream"));
    GError* error = nullptr;
    const bool stored =
        secret_service_store_sync(service.get(), &kSchema, attributes.get(), SECRET_COLLECTION_DEFAULT,
                                  label.c_str(), value.get(), deadline.cancellable(), &error);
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
    if (std::optional<std::string> key = readFile(keyFile)) {
        // What it sealed may yet be saved by hand, but not once a new key is written over it.
        if (key->size() != kKeySize)
            throw OutOfReach("The key file " + keyFile.string() + " is damaged");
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
