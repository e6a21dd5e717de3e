#include "engine/core/text.h"
#include "tests/journeys/faults/patient_player.h"
#include "tests/journeys/faults/thorough.h"
#include "tests/journeys/journey.h"
#include "tools/drive/commands.h"

namespace {

using Engine::Json;

/// A friend's dome, a lottery result and the title, with the home after each.
constexpr int kChangesPerRound = 6;
constexpr const char* kRound = "press Menu\npress Friends\npress Visit\nuntil FriendHome\npress Home\nhome\n"
                               "press Menu\npress Lottery\npress Draw\npress Yes\nuntil GoodsTuhan\nhome\n"
                               "away 61\nuntil Title\nhome";

class SceneChanges : public Testing::Journey {
protected:
    /// With an empty bowl nobody comes or goes, and goods at their top level stay as they are.
    static void freeze(Standins::Player& player) {
        player.freeCandy = 5000;
        player.bowl.emptyAt = 0;
        for (int number = 1; number <= 18; ++number)
            player.goods[300000001 + 10000 * number].exp = 520;
    }

    Json playRound() {
        // Textures are made when they are first drawn.
        Testing::PatientPlayer player(game(), {.isOnPlatform = true});
        for (const std::string& line : Engine::split(kRound, '\n')) {
            EXPECT_TRUE(player.follow(line));
            game().draw(1);
        }
        return Drive::execute(game(), "stats").value();
    }
};

TEST_F(SceneChanges, LeaveNothingBehind) {
    const int rounds = Testing::isThorough() ? 17 : 1;
    arriveOnPlatform(freeze);
    const Json early = playRound();
    Json late;
    for (int round = 1; round <= rounds; ++round) {
        late = playRound();
        fmt::print("after {} scene changes: {}\n", (round + 1) * kChangesPerRound, late.dump());
        for (const char* kind : {"objects", "routines", "textures"})
            EXPECT_EQ(late[kind], early[kind]) << kind << " in round " << round;
    }
    // The sanitizers hold freed memory back, so this is for the long form, in a release build.
    constexpr int kAllocatorSlack = 15;
    if (Testing::isThorough())
        EXPECT_LE(late["resident_mb"], early["resident_mb"].get<int>() + kAllocatorSlack);
}

} // namespace
