/*
 * Checks that what a sign-in leaves on disk is sealed, and that it opens with the keyring it was
 * sealed under and not without. The tests sign in, read the data folder into a map of names and
 * bytes, then move the game to a folder of chosen files to imitate another start. Comparing such
 * maps before and after shows whether a refused sign-in wrote anything. Keyring, data folder,
 * preferences and token are shared state, so a new start has to switch them together.
 */
#include "engine/core/prefs.h"
#include "keyring/keyring.h"
#include "signin/key_chain.h"
#include "standins/crypto/cipher.h"
#include "tests/signin/signin_test.h"
#include "tests/support/test_keyring.h"

namespace {

using Engine::Path;
using Kavo::Pomu::App::Common::AccountType;
using Testing::TestKeyring;
using enum Kavo::Pomu::App::MessageCode;
using namespace testing;

/// The files of a data folder by name, leaving out the local server's: it stands for one far away.
std::map<std::string, std::string> filesOf(const Path& folder) {
    std::map<std::string, std::string> files;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        // Iteration stays out of the server folder altogether. The error code keeps a link that
        // loops from throwing, and such a link is left out of the map.
        if (entry->path().filename() == "server")
            entry.disable_recursion_pending();
        else if (std::error_code unreadable; entry->is_regular_file(unreadable))
            files[relative(entry->path(), folder)] = Engine::Files::readText(entry->path());
    }
    return files;
}

/// Signs in under this test's own keyring, and starts again on other folders.
class KitFolders : public Testing::SignInTest {
protected:
    // Done in the constructor because SetUp of the base class already starts the kit, and the
    // keyring has to be chosen before that.
    KitFolders() { TestKeyring::own().use(); }
    ~KitFolders() override { TestKeyring::useNone(); }

    std::string key(const std::string& file) { return Keyring::key(data() / file, "", false).value(); }

    /// What the kit's device file holds, opened with the kit's key.
    std::optional<std::string> deviceId() {
        return Standins::Cipher::open(Engine::Files::readText(data() / "loginkit/device"), "device",
                                      {.passPhrase = key("loginkit/secrets.key")});
    }

    static Path data() { return Engine::Application::dataFolder(); }

    /// Moves the game to a folder of these files, as another start would find it.
    Path startOn(const std::string& name, const std::map<std::string, std::string>& files) {
        const Path folder = elsewhere / name;
        std::filesystem::create_directories(folder);
        for (const auto& [file, bytes] : files)
            Engine::Files::replace(folder / file, bytes);
        // What remembers the former folder is changed here: the data folder, the open preferences,
        // the kit's settings and the token in memory. One left behind would let the earlier start
        // answer for this one.
        Engine::Application::setDataFolder(folder);
        Engine::Prefs::open(folder / "preferences.json");
        KXService::Configure(settings, folder);
        Account::setAccessToken(std::nullopt);
        return folder;
    }

    /// The same with a copy of the data folder.
    Path startOnCopy(const std::string& name) { return startOn(name, filesOf(data())); }

    Testing::TempFolder elsewhere;
};

class SecretsAtRest : public KitFolders, public WithParamInterface<AccountType> {
protected:
    /// Signs in as the player of this test, and gives the secrets that the sign-in keeps: the player's own
    /// and the keys that seal them.
    std::vector<std::string> signIn() {
        std::vector<std::string> secrets;
        std::string sealingKey;
        if (GetParam() == AccountType::GUEST) {
            EXPECT_EQ(asGuest(), std::tuple(SUCCESS, false));
            std::ranges::copy(KeyChain::GetGuestUser(), std::back_inserter(secrets));
            sealingKey = key("vault.key");
        } else {
            EXPECT_EQ(atPlatform(), std::nullopt);
            sealingKey = key("loginkit/secrets.key");
            const std::optional<std::string> id = deviceId();
            EXPECT_TRUE(id) << "the device id is sealed";
            if (id)
                secrets.push_back(*id);
        }
        // The key is looked for as hex too, since a file could hold it as text that a search for
        // the raw bytes would miss.
        secrets.insert(secrets.end(),
                       {sealingKey, Standins::Cipher::toHex(sealingKey), Account::AccessToken().value()});
        Account::Finalize(GetParam());
        EXPECT_TRUE(Engine::Prefs::save());
        return secrets;
    }
};

TEST_P(SecretsAtRest, StayInTheKeyringAndOpenOnlyWithIt) {
    const std::vector<std::string> secrets = signIn();
    const std::string player = bootedPlayer();
    const auto files = filesOf(data());
    EXPECT_THAT(files, Not(Contains(Key(AnyOf("vault.key", "loginkit/secrets.key")))));
    EXPECT_THAT(files, Contains(Key(GetParam() == AccountType::GUEST ? "vault.keyring"
                                                                     : "loginkit/secrets.keyring")));
    for (const auto& [name, bytes] : files)
        for (const std::string& secret : secrets)
            EXPECT_THAT(bytes, Not(HasSubstr(secret))) << name;

    // Another person's keyring is for the journeys: this process reaches only its own.
    TestKeyring::useNone();
    // The files move but the key stays in the keyring, so the account's kind is still known while
    // its data cannot be opened.
    const Path copy = startOnCopy("alone");
    EXPECT_THAT(history(), FieldsAre(GetParam(), SIGN_IN_DATA_LOCKED, false, false));
    if (GetParam() == AccountType::VESK)
        EXPECT_EQ(atPlatform(), std::tuple(SIGN_IN_DATA_LOCKED, false)) << "no new device id either";
    // A refusal must not write: a new key or id could cost the player the account once the keyring
    // is back.
    EXPECT_EQ(filesOf(copy), files);

    TestKeyring::own().use();
    // This copies the folder called alone, which is the current one, so it also shows that the
    // locked start did no damage.
    startOnCopy("home");
    EXPECT_THAT(history(), FieldsAre(GetParam(), SUCCESS, false, true));
    signIn();
    EXPECT_EQ(bootedPlayer(), player);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SecretsAtRest, Values(AccountType::GUEST, AccountType::VESK),
                         [](const TestParamInfo<AccountType>& kind) {
                             return kind.param == AccountType::GUEST ? "Guest" : "Platform";
                         });

/// A folder that an earlier version of the kit left: it kept the device id as it is, and had no key.
class EarlierDeviceId : public KitFolders, public WithParamInterface<bool> {};

TEST_P(EarlierDeviceId, IsKeptAndSealedInPlace) {
    ASSERT_EQ(atPlatform(), std::nullopt);
    const std::string player = bootedPlayer();
    const std::string id = deviceId().value();

    GetParam() ? TestKeyring::own().use() : TestKeyring::useNone();
    // Just these two files are given: the id stands unsealed and there is no key, so the sign-in
    // has to make a key and keep the id.
    startOn("earlier", {{"loginkit/device", id}, {"loginkit/authorisation", "an earlier token"}});
    EXPECT_EQ(atPlatform(), std::nullopt);
    EXPECT_EQ(bootedPlayer(), player);
    EXPECT_EQ(deviceId(), id);
    EXPECT_THAT(Engine::Files::readText(data() / "loginkit/device"), Not(HasSubstr(id)));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAKeyring, EarlierDeviceId, Bool(),
                         [](const TestParamInfo<bool>& keyringRuns) {
                             return keyringRuns.param ? "Keyring" : "NoKeyring";
                         });

TEST_F(KitFolders, ADeviceIdThatDoesNotOpenIsNeverReplaced) {
    ASSERT_EQ(atPlatform(), std::nullopt);
    const Path home = data();
    const std::pair<const char*, std::function<void(const Path&)>> damages[] = {
        {"changed",
         [](const Path& folder) { Engine::Files::replace(folder / "loginkit/device", "0123abcd"); }},
        {"keyless", [](const Path& folder) { std::filesystem::remove(folder / "loginkit/secrets.keyring"); }},
        {"unreadable",
         [](const Path& folder) {
             std::filesystem::remove(folder / "loginkit/device");
             // The link names itself, so opening it fails even for a user who may read everything.
             std::filesystem::create_symlink("device", folder / "loginkit/device");
         }},
    };
    for (const auto& [name, damage] : damages) {
        // Goes back to the intact folder first; otherwise the copy would be taken from the folder
        // damaged in the round before.
        Engine::Application::setDataFolder(home);
        const Path folder = startOnCopy(name);
        damage(folder);
        const auto files = filesOf(folder);
        // The map leaves out the looping link, so its kind is compared separately, without
        // following it.
        const auto kind = symlink_status(folder / "loginkit/device").type();
        EXPECT_EQ(atPlatform(), std::tuple(SIGN_IN_DATA_LOCKED, false)) << name;
        EXPECT_EQ(filesOf(folder), files) << name;
        EXPECT_EQ(symlink_status(folder / "loginkit/device").type(), kind) << name;
    }
}

} // namespace
