/*
 * Fuzzes the game's handling of server answers: an input names a call and supplies the JSON that
 * comes back for it. Setting up signs a player in, makes every call once against the full server
 * to record genuine answers as seeds, keeps a copy of the stored records, and then swaps that
 * server for a bare loopback one. From then on each input starts from those records, makes its
 * call, and must either be stored or change nothing, after which the getters that the screens use
 * are run.
 */
#include "data/net/crypto.h"
#include "tests/fuzz/target.h"
#include "tests/support/online_test.h"

#include <httplib.h>

namespace Fuzz {
namespace {

using namespace Kavo::Pomu::App;
using Engine::Json;
using Engine::Routine;
using Kavo::Common::Data;
using P = PomuData;

constexpr int kTrampoline = 300040001;
constexpr int kPomi = 100010001;

/// What the calls below are about; taken from the real server's answers.
struct Subjects {
    // Filled by bringUpAPlayer(). The calls read these when they are made, not when the table is
    // built, so they must be set before the first call runs. A call's place in the table is the
    // first byte of its seeds, so moving one changes what saved inputs mean.
    std::string host, guest;
    int candyPack = 0, draw = 0, domeOffer = 0, present = 0;
} subjects;

/// In an order in which the real server accepts each.
const std::vector<Routine (*)()> kCalls{
    [] { return P::CallBootApi(); },
    [] { return P::CallHeartBeatAPI(); },
    [] { return P::CallFoodChageApi(); },
    [] { return P::CallSetGoodsApi(kTrampoline, 1); },
    [] { return P::CallCharaFavoliteEdit(kPomi); },
    [] { return P::CallShopApi(subjects.candyPack); },
    [] { return P::CallGachaApi(); },
    [] { return P::CallGachaBuyApi(subjects.draw); },
    [] { return P::CallDomeBuyApi(subjects.domeOffer); },
    [] { return P::CallShowAd(Const::AD_STATUS_BEFORE, Const::AD_TYPE_CANDY, ""); },
    [] { return P::CallShowAd(Const::AD_STATUS_AFTER, Const::AD_TYPE_CANDY, P::AdToken()); },
    [] { return P::CallShowAd(Const::AD_STATUS_BEFORE, Const::AD_TYPE_GACHA, ""); },
    [] { return P::CallShowAd(Const::AD_STATUS_AFTER, Const::AD_TYPE_GACHA, P::AdToken()); },
    [] { return P::CallFriendsList(0); },
    [] { return P::CallFriendsList(1); },
    [] { return P::CallFriendHomeApi(subjects.host); },
    [] { return P::CallFriendFoodChageApi(subjects.host); },
    [] { return P::CallFriendInvite(subjects.guest); },
    [] { return P::CallFriendInviteDone(subjects.guest); },
    [] { return P::CallPresentBoxesDataList(); },
    [] { return P::CallReceivePresentBox(subjects.present); },
    [] { return P::CallTimeLineGachaApi(kTrampoline); },
    [] { return P::CallAccountGuestSignup("gOTHER", "1", {}); },
};

/// Everything that the screens ask of the stored answers. None of it may throw.
void readAsTheScreensDo() {
    // Building a tuple evaluates every getter in it, and the values are then thrown away. What
    // counts is that none of them throws.
    std::ignore =
        std::tuple(P::gold(), P::gem(), P::bonusGold(), P::bonusLevel(), P::isTutorial(), P::tutorialNum(),
                   P::inviteCandyNum(), P::timelineRewardCount(), P::timelineLimitCount());
    std::ignore = std::tuple(P::domePosTbl(), P::friendDomePosTbl(), P::footprintPosTbl(), P::footprint(),
                             P::isPropGradeUp(), P::motionInfos(), P::friendMotionInfos());
    std::ignore = std::tuple(P::foodDat(), P::friendFoodDat(), P::foodAmt(), P::friendFoodAmt(),
                             P::foodChargeEnable(), P::friendFoodChargeEnable(), P::friendHasTreasureBox());
    std::ignore = std::tuple(P::foodLogItemDataList(), P::friendItemDataList(), P::InvitefriendItemDataList(),
                             P::presentBoxDataList(), P::candyItemDataList(), P::MakeDomeItemDataList(),
                             P::MakeMyCharaInfoDic(), P::MakeMyPropInfoDic());
    P::setDomeId(P::domeId());
    P::setIsPropGradeUp(false);
}

/// Passes an answer between the game's thread and a server's.
class SharedText {
public:
    // Returns a copy, since a reference would be read after the lock is gone.
    std::string get() {
        const std::lock_guard lock(_mutex);
        return _text;
    }
    void set(std::string_view text) {
        const std::lock_guard lock(_mutex);
        _text = text;
    }

private:
    std::mutex _mutex;
    std::string _text;
};

/// The input's first byte picks a server call, and the rest is the answer that it gets, over loopback.
class Answers : public Target, Testing::OnlineTest {
public:
    // The order matters. The seeds need the player and the subjects, the records are copied as
    // they stand after all the calls, and listen() comes last because it points the game at
    // another server.
    Answers() {
        bringUpAPlayer();
        recordSeeds();
        for (const char* key : {"Gold", "Gem", "Bonus", "Tutorial", "Dome", "FriendDome", "Food",
                                "FriendFood", "FoodLog", "Prop", "Book", "CandyLineup", "GachaLineup",
                                "DomeLineup", "GachaResult", "Present", "Friend", "Reward", "Timeline"})
            _records[key] = *P::record(key);
        listen();
    }

    ~Answers() override {
        // The listening thread returns once the host is stopped, so the join has to come second.
        _host.stop();
        _listener.join();
    }

private:
    // The fixture is used here as a plain object, outside the test runner. It could not be created
    // without a body, which nothing calls.
    void TestBody() override {}

    void bringUpAPlayer() {
        signIn();
        server.editPlayer([](Standins::Player& player) {
            player.onPlatform = true;
            // Enough of both to pay for the purchases among the calls.
            player.freeCandy = player.jewels = 5000;
        });
        require(call(P::CallFoodChageApi()) && call(P::CallSetGoodsApi(kTrampoline, 0)) &&
                    call(P::CallTutorialAPI(Const::TUTORIAL_RESTART)) && call(P::CallBootApi()) &&
                    call(P::CallFriendsList(0)),
                "the first visitor comes");
        // The first entry of most lists will do. at() throws on an empty one, so a missing subject
        // ends the set-up here instead of in a later call.
        subjects = {.host = P::friendItemDataList().at(0).userId,
                    .guest = P::InvitefriendItemDataList().at(0).userId,
                    .candyPack = P::candyItemDataList().at(0).lineupId,
                    .draw = P::gachaLineup()->at("lineup_ids").at(0),
                    .domeOffer = P::MakeDomeItemDataList().back().lineupId,
                    .present = P::presentBoxDataList().at(0).id};
        server.advanceClock(std::chrono::hours(30));
    }

    void recordSeeds() {
        server.setFaultHook([this](const Standins::Request&) {
            // Keeps the body as a seed and hands it on unchanged. If a call makes several
            // requests, the last answer is the one that stays.
            return Standins::Fault{.rewrite = [this](const std::string& body) {
                _answer.set(body);
                return body;
            }};
        });
        for (std::size_t i = 0; i < kCalls.size(); ++i) {
            require(call(kCalls[i]()), "the real server accepts every call");
            _seeds.push_back(static_cast<char>(i) + _answer.get());
        }
        server.stop();
    }

    /// Without TLS or a database, which would take nearly all the time.
    void listen() {
        // Every path gets the current input, except that a request for a token gets a fixed one.
        // Answers are encrypted with that same token, so the fuzzed text passes decryption and
        // reaches the code that parses and stores it.
        _host.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const bool wantsToken = request.path.ends_with(Const::AUTH_TOKEN_API);
            response.body =
                Crypto::Encrypt(wantsToken ? R"({"token":"t"})" : _answer.get(), wantsToken ? "" : "t",
                                settings.hmacKey, settings.aesKey, settings.aesIv);
        });
        // Each input costs a round trip, and small answers would otherwise be held back to be sent
        // together.
        _host.set_tcp_nodelay(true);
        // The port is known only after binding, and the game must be configured with it before the
        // next call.
        settings.apiUrl = fmt::format("http://127.0.0.1:{}/api", _host.bind_to_any_port("127.0.0.1"));
        Const::Configure(settings);
        _listener = std::thread([this] { _host.listen_after_bind(); });
        while (!_host.is_running())
            std::this_thread::yield();
    }

    std::vector<std::string> seeds() override { return _seeds; }

    bool accepts(std::string_view input) override {
        if (input.empty())
            return false;
        // Puts back the same records for every input, so that a result does not depend on the
        // inputs before it. Each is a fresh copy, which keeps the saved one out of the call's
        // reach.
        for (const auto& [key, record] : _records)
            Data::SetStatic(key, std::make_shared<Json>(record));
        _answer.set(input.substr(1));
        // Any byte picks a call: with 23 of them, 25 gives 25 % 23 = 2, the third. The cast makes
        // bytes above 127 count the same whether or not char is signed.
        const bool stored = call(kCalls[static_cast<unsigned char>(input[0]) % kCalls.size()]());
        require(takeEvents().empty() || !stored, "a call that shows a popup has failed");
        // The comparison is made for failed calls alone, since a stored answer is expected to
        // change the records.
        for (const auto& [key, record] : _records)
            require(stored || *P::record(key.c_str()) == record, "a failed call stores nothing");
        readAsTheScreensDo();
        return stored;
    }

    std::string mutate(std::string input, Mutator& mutator) override {
        // Now and then the whole input is changed, the first byte included, so that an answer can
        // also end up with another call. The other ways keep that byte.
        if (input.empty() || mutator.oneIn(20))
            return mutator.bytes(input);
        // Adds a status code as the last member of the answer, so {"a":1} may become
        // {"a":1,"status_code":42}. Mutating the JSON alone would seldom come up with that key.
        if (input.ends_with('}') && mutator.oneIn(50))
            return input.insert(input.size() - 1,
                                fmt::format(R"(,"status_code":{})", mutator.below(7'000'000)));
        return input[0] + mutator.json(input.substr(1));
    }

    std::vector<std::string> _seeds;
    std::map<std::string, Json> _records;
    SharedText _answer;
    httplib::Server _host;
    std::thread _listener;
};

} // namespace

// The constructor does all of the set-up, so the seeds are recorded and the loopback server is
// running by the time this returns.
TargetPtr answersTarget() {
    return std::make_unique<Answers>();
}

} // namespace Fuzz
