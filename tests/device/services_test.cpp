#include "device/services.h"

#include "device/vault.h"
#include "engine/core/application.h"
#include "engine/scene/component.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Device;
using namespace Engine;
using std::filesystem::perms;
using testing::ElementsAre;

namespace {

using ServicesTest = Testing::EngineTest;

struct Listener : Component {
    bool onCall(std::string_view method, const std::string& argument) override {
        heard.push_back(std::string(method) + ' ' + argument);
        return true;
    }
    void onPause(bool paused) override { heard.emplace_back(paused ? "paused" : "resumed"); }

    std::vector<std::string> heard;
};

TEST_F(ServicesTest, TheVaultOpensOnlyWhatThisInstallationSealed) {
    const std::string sealed = Vault::seal("secret");
    EXPECT_NE(Vault::seal("secret"), sealed);
    EXPECT_EQ(Vault::open(sealed), "secret");
    EXPECT_EQ(Vault::open(Vault::seal("")), "");
    EXPECT_EQ(status(dataFolder / "vault.key").permissions(), perms::owner_read | perms::owner_write);

    std::string changed = sealed;
    changed[20] = changed[20] == 'A' ? 'B' : 'A';
    for (const std::string& other :
         std::vector<std::string>{changed, sealed.substr(0, 8), "secret", "====", ""})
        EXPECT_EQ(Vault::open(other), std::nullopt) << other;

    Application::setDataFolder(dataFolder / "other");
    EXPECT_EQ(Vault::open(sealed), std::nullopt);
    Vault::seal("another");
    EXPECT_EQ(Vault::open(sealed), std::nullopt);
}

TEST_F(ServicesTest, TheOpenerTakesOnlyWebAddressesAndTheGamesOwnFiles) {
    Opener& opener = *services().opener;
    for (const char* address :
         {"file:///etc/passwd", "--help", "mailto:a@b", "/etc/passwd", "https://a/\nb", ""})
        EXPECT_FALSE(opener.openUrl(address)) << address;

    const Testing::TempFolder outside;
    Files::replace(outside / "a.png", "x");
    Files::replace(dataFolder / "share.png", "x");
    create_symlink(outside / "a.png", dataFolder / "link.png");
    for (const Path& file :
         {outside / "a.png", dataFolder / "link.png", dataFolder / "missing.png", dataFolder.path()})
        EXPECT_FALSE(opener.share("", "", file)) << file;

    EXPECT_TRUE(opener.openUrl("https://localhost/?a=b"));
    EXPECT_TRUE(opener.share("", "", dataFolder / "share.png"));
    EXPECT_THAT(opener.opened(), ElementsAre("https://localhost/?a=b", canonical(dataFolder / "share.png")));
}

TEST_F(ServicesTest, TheDesktopsOpenerGetsTheAddressAsOneArgument) {
    const Path program = dataFolder / "open", output = dataFolder / "open.out";
    Files::replace(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.new\" && mv \"$0.new\" \"$0.out\"\n");
    permissions(program, perms::owner_all);

    const std::string address = "https://localhost/a b;$(c)'\"*";
    ASSERT_TRUE(DesktopOpener(program).openUrl(address));
    for (int wait = 0; wait < 3000 && !exists(output); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::readText(output), address + '|');
    EXPECT_FALSE(DesktopOpener(dataFolder / "missing").openUrl(address));
}

TEST_F(ServicesTest, TheGalleryNeverOverwritesAndAnswersLater) {
    setenv("HOME", dataFolder.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    Files::replace(dataFolder / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    services() = Services::desktop({"none"});
    const auto& listener = create("SceneLogic").add<Listener>();

    const AndroidObjectPtr bridge = services().android->create(AndroidBridge::kGalleryClass);
    for (const char* content : {"first", "second"}) {
        Files::replace(dataFolder / "new.png", content);
        bridge->call("SavePNG", {dataFolder / "new.png", "../a.png", "SceneLogic", "OnSavePhoto"});
    }
    bridge->call("SaveGIF", {dataFolder / "missing.gif", "a.gif", "SceneLogic", "OnSavePhoto"});
    EXPECT_THAT(listener.heard, ElementsAre());
    step();

    const Path first = dataFolder / "Bilder/Pomu/a.png", second = dataFolder / "Bilder/Pomu/a-2.png";
    EXPECT_THAT(listener.heard, ElementsAre("OnSavePhoto " + first.string(), "OnSavePhoto " + second.string(),
                                            testing::StartsWith("OnSavePhoto error: ")));
    EXPECT_EQ(Files::readText(first), "first");
    EXPECT_EQ(Files::readText(second), "second");
}

TEST_F(ServicesTest, TheGameCanBeSentToTheBackgroundAndBack) {
    const auto& listener = create().add<Listener>();
    sendToBackgroundAndBack();
    step(3);
    EXPECT_THAT(listener.heard, ElementsAre("paused", "resumed"));
}

} // namespace
