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
        if (entry->path().filename() == "server")
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            files[relative(entry->path(), folder)] = Engine::Files::readText(entry->path());
    }
    return files;
}

class SecretsAtRest : public Testing::SignInTest, public WithParamInterface<AccountType> {
protected:
    SecretsAtRest() { TestKeyring::own().use(); }
    ~SecretsAtRest() override { TestKeyring::useNone(); }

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
            const std::optional<std::string> deviceId = Standins::Cipher::open(
                Engine::Files::readText(data() / "loginkit/device"), "device", {.passPhrase = sealingKey});
            EXPECT_TRUE(deviceId) << "the device id is sealed";
            if (deviceId)
                secrets.push_back(*deviceId);
        }
        secrets.insert(secrets.end(),
                       {sealingKey, Standins::Cipher::toHex(sealingKey), Account::AccessToken().value()});
        Account::Finalize(GetParam());
        EXPECT_TRUE(Engine::Prefs::save());
        return secrets;
    }

    std::string key(const std::string& file) { return Keyring::key(data() / file, "", false).value(); }

    static Path data() { return Engine::Application::dataFolder(); }

    /// Moves the game to a copy of its data folder, as another start would find it.
    Path startOnCopy(const std::string& name) {
        const Path copy = elsewhere / name;
        for (const auto& [file, bytes] : filesOf(data()))
            Engine::Files::replace(copy / file, bytes);
        Engine::Application::setDataFolder(copy);
        Engine::Prefs::open(copy / "preferences.json");
        KXService::Configure(settings, copy);
        Account::setAccessToken(std::nullopt);
        return copy;
    }

    Testing::TempFolder elsewhere;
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
    const Path copy = startOnCopy("alone");
    EXPECT_THAT(history(), FieldsAre(GetParam(), SIGN_IN_DATA_LOCKED, false, false));
    if (GetParam() == AccountType::VESK)
        EXPECT_EQ(atPlatform(), std::tuple(SIGN_IN_DATA_LOCKED, false)) << "no new device id either";
    EXPECT_EQ(filesOf(copy), files);

    TestKeyring::own().use();
    startOnCopy("home");
    EXPECT_THAT(history(), FieldsAre(GetParam(), SUCCESS, false, true));
    signIn();
    EXPECT_EQ(bootedPlayer(), player);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SecretsAtRest, Values(AccountType::GUEST, AccountType::VESK),
                         [](const TestParamInfo<AccountType>& kind) {
                             return kind.param == AccountType::GUEST ? "Guest" : "Platform";
                         });

} // namespace
