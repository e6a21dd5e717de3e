#pragma once

#include "engine/core/prefs.h"
#include "signin/account.h"
#include "signin/kx_service.h"
#include "tests/support/online_test.h"

#include <gmock/gmock.h>

namespace Testing {

/// The login kit, ready and pointed at the local server. No kit object may be left over.
class SignInTest : public OnlineTest {
protected:
    using Account = Kavo::Pomu::App::Common::Account;
    using KXService = Kavo::Pomu::App::Common::KXService;
    using MessageCode = Kavo::Pomu::App::MessageCode;
    /// None when the sign-in did not call back.
    using Outcome = std::optional<std::tuple<MessageCode, bool>>;

    void SetUp() override {
        // A kit that an earlier test started would go on with that test's server.
        KXCoreLite::KXCoreLiteAPIFactory::destroyInstance();
        KXService::Configure(settings, dataFolder.path());
        const Engine::Reply<KXService::Failure> failure;
        finish(KXService::Init(failure));
        ASSERT_FALSE(*failure);
    }

    void TearDown() override {
        KXCoreLite::KXCoreLiteAPIFactory::destroyInstance();
        EXPECT_EQ(liveKitObjects(), 0);
    }

    static int liveKitObjects() { return KXCoreLite::Kit::call<"KXCoreLite_liveObjects", int>(); }

    Outcome asGuest() {
        const Engine::Reply<MessageCode, bool> reply;
        finish(Account::LoginOrSignupGuest(reply));
        return reply.values();
    }

    Outcome atPlatform(bool takeover = false) {
        const Engine::Reply<MessageCode, bool> reply;
        finish(Account::LoginVesk(reply, takeover));
        return reply ? Outcome(reply.values()) : std::nullopt;
    }

    /// What the title learns of the sign-in kept on the device.
    auto history() {
        const Engine::Reply<Kavo::Pomu::App::Common::AccountType, MessageCode, bool, bool> reply;
        finish(Account::HasLoginHistory(reply));
        return reply.values();
    }

    /// Boots, and gives the player id that the boot kept.
    std::string bootedPlayer() {
        EXPECT_TRUE(call(PomuData::CallBootApi()));
        return Engine::Prefs::getString("userID");
    }
};

} // namespace Testing
