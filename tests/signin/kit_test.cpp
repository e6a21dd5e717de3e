/*
 * Exercises the login kit's wrapper: which thread and frame results arrive on, who deletes kit
 * objects, and how a start that fails is reported. Results are awaited by stepping frames, so the
 * tests make their calls first and then step until the reply is filled. Tests on KitThreads begin
 * with a kit that is already initialised, while those on KitStart begin without one and start what
 * they need themselves.
 */
#include "signin/kit/main_thread.h"
#include "tests/signin/signin_test.h"

#include <thread>

namespace {

using namespace KXCoreLite;
using namespace testing;
using Engine::Reply;
using Kavo::Pomu::App::Common::KXService;

using KitThreads = Testing::SignInTest;

/// From a kit that no earlier test started, and leaving none behind.
class KitStart : public Testing::EngineTest {
protected:
    void SetUp() override { KXCoreLiteAPIFactory::destroyInstance(); }
    void TearDown() override { KXCoreLiteAPIFactory::destroyInstance(); }
};

TEST_F(KitThreads, AnInvitationReachesItsFriend) {
    ASSERT_EQ(atPlatform(), std::nullopt);
    const Reply<bool, int, int, int, Copy<UserProfileList>, Copy<Error>> friends;
    KXCoreLiteAPIFactory::getInstance()->getNonGameFriends(friends);
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(friends); }));
    const Text friendId = std::get<Copy<UserProfileList>>(friends.values())->Get(0).getUserId();

    const Reply<bool, Copy<Error>> sent;
    {
        // The recipients, texts and message are gone at the end of this block, before the reply is
        // awaited, so the kit must not depend on them after sendMessage returns.
        StringList recipients;
        recipients.Add(friendId);
        StringStringMap texts;
        texts.Set("owner", "ぽむ");
        KXCoreLite::Message message;
        message.setTemplateId("kxpomu_invite01");
        message.setMainText(texts);
        KXCoreLiteAPIFactory::getInstance()->sendMessage(recipients, message, sent);
    }
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(sent); }));
    EXPECT_TRUE(sent.is(true, nullptr));
    EXPECT_THAT(server.platformPosts(),
                ElementsAre(FieldsAre(*friendId, AllOf(HasSubstr("kxpomu_invite01"), HasSubstr("ぽむ")))));
}

TEST_F(KitThreads, ManyResultsAtOnceEachArriveOnceOnTheMainThread) {
    ASSERT_EQ(atPlatform(), std::nullopt);
    constexpr int kRounds = 8;
    const Engine::Lifetime scope;
    std::map<int, int> results;
    const auto note = [&, main = std::this_thread::get_id()](int call, bool succeeded) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        EXPECT_TRUE(succeeded) << call;
        ++results[call];
    };
    const KXCoreLiteAPI api = KXCoreLiteAPIFactory::getInstance().value();
    // Four numbers belong to a round, one per call: the round starting at 4 uses 4 to 7, and eight
    // rounds fill 0 to 31. No frame is stepped in between, so the results can pile up.
    for (int call = 0; call < 4 * kRounds; call += 4) {
        api.isAuthValid({scope, [=](bool valid, const auto&) { note(call, valid); }});
        api.isAuthValid(
            IsAuthValidDelegator::Create({scope, [=](bool valid, const auto&) { note(call + 1, valid); }}));
        api.getUserProfile({scope, [=](bool, const auto& me, const auto&) {
                                note(call + 2, me->getUserId() == Account::UserID);
                            }});
        api.getUserFriends(0, 3, {scope, [=](bool, int, int, int, const auto& list, const auto&) {
                                      note(call + 3, list->Count() == 3);
                                  }});
    }
    ASSERT_TRUE(stepUntil([&] { return results.size() == 4 * kRounds; }));
    // Having 32 keys shows that each call arrived at least once; two more frames give a repeated
    // result the chance to raise a count above 1.
    step(2);
    EXPECT_THAT(results, Each(Pair(_, 1)));
}

TEST_F(KitThreads, OnlyOwnersDeleteAndOnlyOnce) {
    UserProfile profile;
    profile.setDisplayName("Bo");
    const UserAuth auth("token", profile);
    EXPECT_EQ(liveKitObjects(), 2);
    // Both threads dispose of the same profile, and the count has to drop by exactly one, from 2
    // to 1. Disposing of the profile reached through auth changes nothing, because auth owns it.
    std::jthread other([&] { profile.Dispose(); });
    profile.Dispose();
    other.join();
    auth.getUserProfile().Dispose();
    EXPECT_EQ(liveKitObjects(), 1);
    EXPECT_EQ(UserAuth(auth).getUserProfile().getDisplayName(), "Bo");

    EXPECT_EQ(Error().getMessage(), std::nullopt);
    EXPECT_THROW(StringList().Get(0), KitFailure);
}

TEST_F(KitStart, ActionsRunInOrderAndThosePostedMeanwhileWaitAFrame) {
    std::vector<int> ran;
    // The first action posts another while the queue is being run, so 3 must wait for the second
    // step although its poster ran before 1 and 2.
    KXCoreLiteExt::Post([&] { KXCoreLiteExt::Post([&] { ran.push_back(3); }); });
    KXCoreLiteExt::Post([&] { ran.push_back(1); });
    KXCoreLiteExt::Post([] { throw std::runtime_error("one action's fault"); });
    KXCoreLiteExt::Post([&] { ran.push_back(2); });
    expectedFaults = 1;
    KXCoreLiteExt::Init();
    // A second Init must not make a frame run the queue twice, which would bring 3 into the first
    // step.
    KXCoreLiteExt::Init();
    step();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(KitStart, AFailedStartCanBeTriedAgain) {
    const Reply<KXService::Failure> failure;
    finish(KXService::LoginVesk(failure));
    EXPECT_EQ((*failure).value().ToString(),
              "EC_INTERNAL_ERROR:Failed to login: KXCoreLiteAPI instance is null");
    Kit::call<"KXCoreLite_failNext">(1);
    finish(KXService::Init(failure));
    EXPECT_STREQ((*failure).value().what(), "KXCoreLiteAPI Initialization Failed: KXCInitStateFail");
    // Init is called again without destroying anything, so the failed start must leave nothing in
    // its way.
    finish(KXService::Init(failure));
    EXPECT_FALSE(*failure);
}

TEST_F(KitStart, AFailureInsideTheStartIsToldAndTheStartCanBeTriedAgain) {
    const Reply<KXService::Failure> failure;
    Kit::call<"KXCoreLite_failNextCall">();
    finish(KXService::Init(failure));
    EXPECT_EQ((*failure).value().ToString(), "EC_INTERNAL_ERROR:The kit was told to fail in the call");
    finish(KXService::Init(failure));
    EXPECT_FALSE(*failure);
}

/// Runs a second time, from a copy of this program that has no usable kit beside it, which nothing may
/// call before the test does.
using KitAbsent = Testing::EngineTest;
TEST_F(KitAbsent, AMissingKitOrEntryIsAFailureLikeAnyOther) {
    const Engine::Path& programs = Engine::Application::programFolder();
    // Without libpomu.so beside it the program knows that it is the copy, and checks the failures;
    // with it, the program is the first run and launches the copy.
    if (!std::filesystem::exists(programs / "libpomu.so")) {
        KXService::Configure({}, dataFolder.path());
        const Reply<KXService::Failure> failure;
        finish(KXService::Init(failure));
        EXPECT_STREQ((*failure).value().what(),
                     "Initialization Failed: Cannot create KXCoreLiteAPI instance");
        finish(KXService::LoginGuest("g", failure));
        EXPECT_EQ((*failure).value().Code(), Error::EC_INTERNAL_ERROR);
        return;
    }
    std::filesystem::copy_file("/proc/self/exe", dataFolder / "copy");
    const std::string command = (dataFolder / "copy").string() + " --gtest_filter=*AMissingKit*";
    EXPECT_EQ(std::system(command.c_str()), 0);
    // The second run finds a library under the kit's name that lacks the kit's entries, so a
    // missing entry is covered as well as a missing file.
    std::filesystem::copy_file(programs / "libpomu.so", dataFolder / "libKXCoreLite.so");
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
