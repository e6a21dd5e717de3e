/*
 * Seals a text, copies the data folder to play a later start of the program, and checks what the
 * vault can still do there with a system keyring present or absent. TestKeyring picks the keyring
 * and startLater picks the folder; both are set before the vault calls that are to meet them.
 * Where the key cannot be had, outOfReach must say so, sealing must throw, and no new key file may
 * appear.
 */
#include "device/vault.h"
#include "engine/core/application.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_keyring.h"

namespace {

using namespace Engine;
using Device::Vault::outOfReach;
using Testing::TestKeyring;

class VaultKeyring : public Testing::EngineTest {
protected:
    // A test can end with its own keyring in use, as the last rows of the second test do, so the
    // choice is put back to none.
    ~VaultKeyring() override { TestKeyring::useNone(); }

    /// A later start, on a copy of the data folder.
    void startLater(const Testing::TempFolder& copy) {
        // The copy comes before the switch, since dataFolder() names the source only until
        // setDataFolder is called.
        std::filesystem::copy(Application::dataFolder(), copy.path(),
                              std::filesystem::copy_options::recursive);
        Application::setDataFolder(copy.path());
    }
};

TEST_F(VaultKeyring, AKeyFileMovesIntoTheKeyringAndIsNeverMadeAgainWithoutIt) {
    TestKeyring::useNone();
    const std::string sealed = Device::Vault::seal("secret");
    EXPECT_TRUE(exists(dataFolder / "vault.key"));

    const Testing::TempFolder withKeyring, withoutKeyring;
    TestKeyring::own().use();
    startLater(withKeyring);
    EXPECT_FALSE(outOfReach());
    EXPECT_EQ(Device::Vault::open(sealed), "secret");
    EXPECT_FALSE(exists(withKeyring / "vault.key"));
    EXPECT_TRUE(exists(withKeyring / "vault.keyring"));

    TestKeyring::useNone();
    // Copies withKeyring, which is the data folder by now, so this start finds vault.keyring and
    // no vault.key.
    startLater(withoutKeyring);
    EXPECT_TRUE(outOfReach());
    EXPECT_EQ(Device::Vault::open(sealed), std::nullopt);
    EXPECT_THROW(Device::Vault::seal("another"), std::runtime_error);
    EXPECT_FALSE(exists(withoutKeyring / "vault.key"));
}

TEST_F(VaultKeyring, AKeyOrNameFileThatCannotBeReadIsOutOfReachAndStays) {
    for (const bool keyringRuns : {false, true})
        for (const bool cutShort : {false, true}) {
            const std::string row =
                std::string(keyringRuns ? "keyring" : "key file") + (cutShort ? ", cut" : "");
            keyringRuns ? TestKeyring::own().use() : TestKeyring::useNone();
            const Testing::TempFolder first, later;
            Application::setDataFolder(first.path());
            Device::Vault::seal("secret");
            startLater(later);
            const Path file = later / (keyringRuns ? "vault.keyring" : "vault.key");
            const std::string whole = Files::readText(file);
            if (cutShort) {
                // One byte short, the file can still be read but is not whole.
                Files::replace(file, whole.substr(0, whole.size() - 1));
            } else {
                // A link to itself cannot be read, even by the superuser.
                std::filesystem::remove(file);
                // The target is a bare file name, so it is looked up in the link's own folder and
                // leads back to the link.
                std::filesystem::create_symlink(file.filename(), file);
            }

            EXPECT_TRUE(outOfReach()) << row;
            EXPECT_THROW(Device::Vault::seal("another"), std::runtime_error) << row;
            if (cutShort)
                EXPECT_EQ(Files::readText(file), whole.substr(0, whole.size() - 1)) << row;
            else
                EXPECT_TRUE(is_symlink(file)) << row;
            // Nor may the vault turn to the other kind of store when its own is unreadable.
            EXPECT_FALSE(exists(later / (keyringRuns ? "vault.key" : "vault.keyring"))) << row;
        }
}

} // namespace
