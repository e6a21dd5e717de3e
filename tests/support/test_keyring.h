#pragma once

#include "tests/support/engine_test.h"

using GDBusConnection = struct _GDBusConnection;

namespace Testing {

/// A desktop keyring of the test's own: a private session bus with a keyring daemon on it, unlocked, in a
/// home folder of its own. `use` points this process, and the programs that it starts, at it; nothing
/// reaches the keyring of whoever runs the tests. The daemons end with this object, or with the process.
class TestKeyring {
public:
    /// Unless it `answers`, this process owns the keyring's name on the bus and never answers a call.
    explicit TestKeyring(bool answers = true);
    TestKeyring(const TestKeyring&) = delete;
    ~TestKeyring();

    /// The keyring of this process itself. A process holds on to the first session bus that it reaches, so
    /// it never reaches another: other keyrings are for the programs that it starts.
    static const TestKeyring& own();

    void use() const;
    /// A session with no keyring.
    static void useNone();

private:
    int start(const std::vector<std::string>& command, const std::string& input, const std::string& output);

    TempFolder _home;
    std::string _address;
    std::vector<int> _processes;
    GDBusConnection* _silence = nullptr;
};

} // namespace Testing
