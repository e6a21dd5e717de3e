/*
 * Runs a private session bus as a child process and puts on it either a real keyring daemon or a
 * connection of this process that swallows calls. The constructor starts the bus, waits for it to
 * print its address and keeps that in `_address`, which `start` hands to the programs that follow.
 * `start` forks each program with its input, output and errors in files of the home folder, and
 * notes its process in `_processes` for the destructor to stop. `use` and `useNone` change only
 * the environment, so they have to come before a process first reaches a session bus.
 */
#include "tests/support/test_keyring.h"

#include "engine/core/text.h"

#include <csignal>
#include <fcntl.h>
#include <gio/gio.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ranges>
#include <thread>

namespace Testing {

using namespace Engine;

namespace {

constexpr const char* kBus = "DBUS_SESSION_BUS_ADDRESS";

/// Polls until `done`, for a few seconds at most.
bool waitFor(const std::function<bool()>& done) {
    // 500 tries with 10 ms between them make about five seconds, plus whatever time `done` itself
    // takes.
    for (int tries = 0; tries < 500; ++tries) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

/// What the file holds so far: a child may not have made it yet.
std::string textSoFar(const Path& file) {
    return std::filesystem::exists(file) ? Files::readText(file) : "";
}

/// The program's file, found on the path before a fork: the child may do little else than start it.
std::string programFile(const std::string& name) {
    for (const std::string& folder : split(getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin", ':'))
        if (access((Path(folder) / name).c_str(), X_OK) == 0)
            return Path(folder) / name;
    throw std::runtime_error(name + " is not installed");
}

/// Takes the keyring's name on the bus at `address`, and drops every call that comes to it unanswered.
GDBusConnection* ownInSilence(const std::string& address) {
    // The connection is a private one, not the shared one of `g_bus_get`, so this process's own
    // session bus is unaffected. The message bus flag makes GIO say hello to the bus, without
    // which it would not take further calls.
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!connection)
        throw std::runtime_error(std::string("No silent keyring: ") + error->message);
    // The filter goes in before the name is asked for, so no call can arrive early and get GDBus's
    // own error as an answer. It lets everything but incoming method calls through, or the reply
    // to `RequestName` below would be lost as well.
    g_dbus_connection_add_filter(
        connection,
        [](GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer) -> GDBusMessage* {
            if (!incoming || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL)
                return message;
            // A filter owns the message that it is given, so one that it drops must be released
            // here.
            g_object_unref(message);
            return nullptr;
        },
        nullptr, nullptr);
    // Without queueing, the bus refuses at once when another connection has the name, and anything
    // but 1 in its reply means that this connection is not the new owner.
    constexpr unsigned kDoNotQueue = 4, kPrimaryOwner = 1;
    GVariant* reply = g_dbus_connection_call_sync(
        connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.secrets", kDoNotQueue), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    // The bus never replies 0, so a call that fails outright ends in the same exception as a name
    // that is refused.
    unsigned owner = 0;
    if (reply) {
        g_variant_get(reply, "(u)", &owner);
        g_variant_unref(reply);
    } else {
        g_error_free(error);
    }
    if (owner != kPrimaryOwner) {
        g_object_unref(connection);
        throw std::runtime_error("The silent keyring cannot take the keyring's name");
    }
    // The caller takes over this reference; `TestKeyring` keeps it in `_silence` until it closes
    // the connection.
    return connection;
}

} // namespace

const TestKeyring& TestKeyring::own() {
    static const TestKeyring keyring;
    return keyring;
}

TestKeyring::TestKeyring(bool answering) {
    for (const char* folder : {"data", "config", "cache", "run"})
        std::filesystem::create_directory(_home / folder);
    // This replaces the permissions instead of adding to them: a runtime folder must be open to
    // its owner alone.
    std::filesystem::permissions(_home / "run", std::filesystem::perms::owner_all);

    const std::string bus = "unix:path=" + (_home / "run/bus").string();
    // With `--nofork` the daemon stays the very process that `start` noted, so the destructor's
    // signal reaches it. Its address goes to standard output, which is the file `bus`.
    start({"dbus-daemon", "--session", "--nofork", "--address=" + bus, "--print-address=1"}, "", "bus");
    // The line break comes last, so waiting for it ensures that the address is not read half
    // written. It is also what `pop_back` removes below.
    if (!waitFor([&] { return textSoFar(_home / "bus").ends_with('\n'); }))
        throw std::runtime_error("The test's session bus did not start");
    _address = Files::readText(_home / "bus");
    _address.pop_back();
    if (!answering) {
        _silence = ownInSilence(_address);
        return;
    }

    // The daemon reads the password that unlocks the keyring from its standard input.
    start({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, "test password",
          "keyring");
    // The bus is asked who is there until the keyring has taken its name. Each try empties the
    // file `owner` and waits for `dbus-send` to end, so the text that it reads is complete and not
    // from an earlier try.
    const bool answers = waitFor([&] {
        const int asking = start({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                  "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                  "string:org.freedesktop.secrets"},
                                 "", "owner");
        waitpid(asking, nullptr, 0);
        // The process has been reaped and its number may be given to another, which the destructor
        // must not signal.
        std::erase(_processes, asking);
        return textSoFar(_home / "owner").find("boolean true") != std::string::npos;
    });
    if (!answers)
        throw std::runtime_error("The test's keyring did not start: " + textSoFar(_home / "keyring.log"));
}

TestKeyring::~TestKeyring() {
    if (_silence) {
        g_dbus_connection_close_sync(_silence, nullptr, nullptr);
        g_object_unref(_silence);
    }
    // The keyring before its bus.
    for (const int process : std::views::reverse(_processes)) {
        ::kill(process, SIGTERM);
        // Waiting here keeps the order real: the keyring has ended before the bus is signalled,
        // and all have ended before `_home` is destroyed.
        waitpid(process, nullptr, 0);
    }
}

void TestKeyring::use() const {
    setenv(kBus, _address.c_str(), 1);
}

void TestKeyring::useNone() {
    unsetenv(kBus);
}

int TestKeyring::start(const std::vector<std::string>& command, const std::string& input,
                       const std::string& output) {
    // Input comes from a file, so nobody has to feed a pipe and the program meets the end of its
    // input by itself.
    Files::replace(_home / (output + ".in"), input);
    const std::string program = programFile(command[0]);
    std::vector<std::string> words = command;
    // These pointers lead into `words`, which must not change or go away before the exec. The same
    // holds for `settings` below.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Whatever they start on the bus, such as a service that it activates, keeps to this home too.
    std::vector<std::string> settings = {"HOME=" + _home.path().string(),
                                         "XDG_DATA_HOME=" + (_home / "data").string(),
                                         "XDG_CONFIG_HOME=" + (_home / "config").string(),
                                         "XDG_CACHE_HOME=" + (_home / "cache").string(),
                                         "XDG_RUNTIME_DIR=" + (_home / "run").string(),
                                         std::string("PATH=") +
                                             (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"),
                                         std::string(kBus) + "=" + _address};
    std::vector<char*> environment;
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    // An `output` of "bus" gives the files `bus.in`, `bus` and `bus.log`.
    const Path in = _home / (output + ".in"), out = _home / output, log = _home / (output + ".log");

    // Everything that allocates comes before this line: in the child, a lock that another thread
    // held during the fork stays locked for ever.
    const int process = fork();
    if (process < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start " + command[0]);
    if (process == 0) {
        // Only calls that are safe between a fork and an exec.
        const int input = ::open(in.c_str(), O_RDONLY);
        const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errors = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The death signal survives the exec and is sent when the thread that forked ends, so that
        // thread should live as long as the daemons are needed.
        if (input < 0 || output < 0 || errors < 0 || dup2(input, STDIN_FILENO) < 0 ||
            dup2(output, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0 ||
            prctl(PR_SET_PDEATHSIG, SIGTERM) != 0)
            _exit(127);
        execve(program.c_str(), argv.data(), environment.data());
        // `_exit` skips the exit handlers and stream buffers copied from the parent. The parent
        // sees no error from `start`; a program that could not run shows up when the wait for it
        // times out.
        _exit(127);
    }
    _processes.push_back(process);
    return process;
}

} // namespace Testing
