/*
 * Lists the errands that the fault tests run, as tables of scripts with a starting point, a
 * preparation of the player and a proof of success. The proofs compare the server's ledger before
 * and after, so what the game claims on screen can be held against what was really done. Four
 * groups cover sessions, the dome, the shop and friends, and allChores joins them into one list.
 * An errand relies on the default player unless its setUp changes it, and its script depends on
 * that state.
 */
#include "tests/journeys/faults/chores.h"

namespace Testing {

namespace {

using Standins::Player;
using enum Chore::Start;

constexpr int kPomi = 100010001, kSeaside = 200020001;

// Takes a pointer to a member of Player, so one template serves every field. Any difference
// counts, whether the value rose or fell, and the signature fits Chore::isDone directly.
template <auto Member>
bool changed(const Ledger& before, const Ledger& now) {
    return now.player.*Member != before.player.*Member;
}

// Only a rise counts, in free and paid candy together, so spending candy is no success.
bool earned(const Ledger& before, const Ledger& now) {
    return now.candy() > before.candy();
}

bool posted(const Ledger& before, const Ledger& now) {
    return now.timelinePosts > before.timelinePosts;
}

// Owning the dome beforehand is what makes its page offer Move in, where BuyDome finds Buy.
void withSeaside(Player& player) {
    player.domes.insert(kSeaside);
}

void withPresents(Player& player) {
    // Two presents of different kinds, each under a fresh id, give "Receive all" more than one
    // thing to collect.
    for (const int asset : {Standins::kCandyId, Standins::kJewelId})
        player.presents.push_back({++player.lastPresentId, asset, 40, 502002, player.countedUntil});
}

// None of these has an isDone, as they leave nothing in the ledger to compare. Whether they worked
// shows only in the script getting through and in the game agreeing with the server afterwards.
// ShortPause and LongPause stand on either side of the limit for a restart: 5 stays in the game,
// 61 leads to the title.
std::vector<Chore> sessionChores() {
    return {
        {.name = "SignUpAndTutorial", .start = SignedOut, .script = "home"},
        {.name = "GuestLogin", .start = AtTitle, .script = "home"},
        {.name = "PlatformLogin", .isOnPlatform = true, .start = SignedOut, .script = "home"},
        {.name = "PlatformReturn", .isOnPlatform = true, .start = AtTitle, .script = "home"},
        {.name = "Heartbeat", .start = HeartbeatDue, .script = "wait"},
        {.name = "ShortPause", .script = "away 5\nhome"},
        {.name = "LongPause", .isOnPlatform = true, .script = "away 61\nuntil Title\nhome"},
        {.name = "HomeDownloads", .start = AtTitle, .downloads = true, .script = "home"},
        {.name = "TutorialDownloads", .start = SignedOut, .downloads = true, .script = "home"},
        {.name = "Pages",
         .script = "press Menu\npress How to\nsee How to play\npress Close\npress Menu\npress News\n"
                   "see The latest"},
    };
}

// The setUps make room for the change that is to be proved. Food needs a bowl that is not full,
// Place needs empty rings, and BookDownloads needs Lopple as a second met creature, so that Slot1
// can be opened. PutAway has none because the default player already has a creature's goods
// standing. Name looks for the exact new name, so no other change in the book can pass for it.
std::vector<Chore> domeChores() {
    return {
        {.name = "Food",
         .setUp = [](Player& player) { player.bowl.emptyAt = player.countedUntil + 7200; },
         .script = "press Menu\npress Food\npress Refill\nhome",
         .isDone = changed<&Player::bowl>},
        {.name = "Place",
         .setUp = [](Player& player) { player.dome.motions = {}; },
         .script =
             "press Menu\npress Goods\npress Slot3\npress Place\npress Ring3\npress Yes\nsee 設置しました",
         .claim = "設置しました",
         .isDone = changed<&Player::dome>},
        {.name = "PutAway",
         .script = "press Menu\npress Goods\npress Slot3\npress Put away\nsee 撤去しました",
         .claim = "撤去しました",
         .isDone = changed<&Player::dome>},
        {.name = "Name",
         .script = "press Menu\npress Book\npress Slot0\npress Name\ntype Pompom\nwait",
         .isDone = [](const Ledger&,
                      const Ledger& now) { return now.player.book.at(kPomi).name == "Pompom"; }},
        {.name = "Favourite",
         .script = "press Menu\npress Book\npress Slot0\npress Favourite\nwait",
         .isDone = changed<&Player::favourite>},
        {.name = "BookDownloads",
         .downloads = true,
         .setUp = [](Player& player) { player.book[100020001] = {.name = "Lopple"}; },
         .script = "press Menu\npress Book\npress Slot1\npress Likes\npress About\nhome"},
    };
}

std::vector<Chore> shopChores() {
    // Shared by Lottery and LotteryDownloads. Lottery's claim is "Tap to open!", which appears
    // before the script's last text, so the prize must be the player's by the time the game
    // invites the tap.
    constexpr const char* kDraw = "press Menu\npress Lottery\npress Draw\npress Yes\npress Tap\nsee Ta-da!";
    constexpr const char* kMoveIn = "press Menu\npress Domes\npress Seaside\npress Move in\nsee 設置しました";
    // Compares only the dome's id. changed<&Player::dome> would also accept a mere change of the
    // goods standing in it.
    const auto moved = [](const Ledger&, const Ledger& now) { return now.player.dome.id == kSeaside; };
    return {
        {.name = "Lottery", .script = kDraw, .claim = "Tap to open!", .isDone = changed<&Player::goods>},
        {.name = "PlacePrize",
         .setUp =
             [](Player& player) {
                 // With no goods and nothing placed, the drawn prize is all the player has, and
                 // Ring2 is free to take it.
                 player.goods = {};
                 player.dome.motions = {};
             },
         .script =
             "press Menu\npress Lottery\npress Draw\npress Yes\npress Tap\npress Place it\npress Ring2\n"
             "press Yes\nsee 設置しました",
         .claim = "設置しました",
         .isDone = changed<&Player::dome>},
        {.name = "LotteryDownloads", .downloads = true, .script = kDraw, .isDone = changed<&Player::goods>},
        {.name = "BuyCandy",
         .script = "press Add\npress 5\npress Buy\nsee The candy is yours",
         .claim = "The candy is yours",
         .isDone = earned},
        {.name = "BuyDome",
         .script = "press Menu\npress Domes\npress Seaside\npress Buy\nsee 購入しました",
         .claim = "購入しました",
         .isDone = changed<&Player::domes>},
        {.name = "MoveIn", .setUp = withSeaside, .script = kMoveIn, .claim = "設置しました", .isDone = moved},
        {.name = "MoveInDownloads",
         .downloads = true,
         .setUp = withSeaside,
         .script = kMoveIn,
         .isDone = moved},
        {.name = "CandyVideo",
         .script = "press Add\npress CandyVideo\nsee Free candy!",
         .claim = "Free candy!",
         .isDone = earned},
        {.name = "TreasureVideo",
         .start = WithTreasureBox,
         .script = "press treasure_box_clone\npress Watch\npress OK",
         .claim = "宝箱から",
         .isDone = changed<&Player::allowance>},
        {.name = "Present",
         .setUp = withPresents,
         .script = "press Presents\npress Receive\nsee 受け取りました",
         .claim = "受け取りました",
         .isDone = changed<&Player::presents>},
        {.name = "AllPresents",
         .setUp = withPresents,
         .script = "press Presents\npress Receive all\nsee Presents collected!",
         .claim = "Presents collected!",
         .isDone = changed<&Player::presents>},
    };
}

std::vector<Chore> friendChores() {
    std::vector<Chore> chores = {
        {.name = "Invite",
         .script = "press Menu\npress Friends\nsee Hana\nwait\npress Invite friends\npress Invite\npress "
                   "Send\npress Collect",
         .claim = "Here's some candy",
         .isDone = changed<&Player::invited>},
        {.name = "VisitAndFeed",
         .script = "press Menu\npress Friends\npress Visit\npress Feed\nhome",
         .isDone = changed<&Player::friendsFedAt>},
        {.name = "VisitDownloads",
         .downloads = true,
         .script = "press Menu\npress Friends\npress Visit\npress Home"},
        {.name = "PostPhoto",
         .script = "press Menu\npress Camera\npress Ring0\npress Shutter\npress Timeline\nsee Posted to your",
         .claim = "Posted to your",
         .isDone = posted},
        {.name = "PostPrize",
         .script = "press Menu\npress Lottery\npress Draw\npress Yes\npress Tap\npress Post to timeline\n"
                   "see Posted to your",
         .claim = "Posted to your",
         .isDone = posted},
    };
    // Set here for the whole group, since the default is false and a single forgotten entry would
    // run as a guest.
    for (Chore& chore : chores)
        chore.isOnPlatform = true;
    return chores;
}

} // namespace

// The chores become test parameters named after Chore::name, so names must be unique across all
// groups and consist of letters, digits and underscores, as GoogleTest demands.
std::vector<Chore> allChores() {
    std::vector<Chore> all;
    for (const auto& group : {sessionChores(), domeChores(), shopChores(), friendChores()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace Testing
