#include "engine/core/files.h"
#include "tests/journeys/journey.h"
#include "tests/support/test_keyring.h"

#include <gmock/gmock.h>

namespace {

using Engine::Path;
using Testing::TestKeyring;

/// The files of the sign-in: the preferences, the vault's and the login kit's.
std::map<std::string, std::string> signInFiles(const Path& folder) {
    std::map<std::string, std::string> files;
    const auto keep = [&](const Path& file) {
        files[relative(file, folder)] = Engine::Files::readText(file);
    };
    for (const char* name : {"preferences.json", "vault.key", "vault.keyring"})
        if (exists(folder / name))
            keep(folder / name);
    if (exists(folder / "loginkit"))
        for (const auto& entry : std::filesystem::directory_iterator(folder / "loginkit"))
            keep(entry.path());
    return files;
}

/// A player who signed in under this test's own keyring: on the platform when the parameter is set, else as
/// a guest.
class SignInData : public Testing::Journey, public testing::WithParamInterface<bool> {
protected:
    SignInData() { TestKeyring::own().use(); }
    ~SignInData() override { TestKeyring::useNone(); }

    /// Later starts are on a copy of the data folder, such as a backup holds.
    void moveToCopy(const std::string& name) {
        const Path copy = folder / name;
        std::filesystem::copy(options.dataFolder, copy, std::filesystem::copy_options::recursive);
        options.dataFolder = copy;
    }
};

TEST_P(SignInData, OpensOnlyUnderItsOwnKeyringAndIsNeverReplaced) {
    playEarlier(std::string(GetParam() ? kPlatformSignIn : kGuestSignIn) + "until Home\n");

    const TestKeyring another, silent(false);
    const std::pair<const char*, const TestKeyring*> keyrings[] = {
        {"another", &another}, {"silent", &silent}, {"none", nullptr}};
    for (const auto& [name, keyring] : keyrings) {
        moveToCopy(name);
        keyring ? keyring->use() : TestKeyring::useNone();
        const auto before = signInFiles(options.dataFolder);
        const auto start = std::chrono::steady_clock::now();
        playEarlier(
            "press Start\nsee can't be opened\npress OK\nsee Start\npress Start\nsee can't be opened\n");
        // Each press waits for the keyring, but far less than the bus would wait for one answer.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << name;
        EXPECT_EQ(signInFiles(options.dataFolder), before) << name;
    }

    // The last copy comes back home.
    TestKeyring::own().use();
    play("press Start\nuntil Home");
    EXPECT_EQ(server().playerIds().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SignInData, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& onPlatform) {
                             return onPlatform.param ? "Platform" : "Guest";
                         });

} // namespace
