/*
 * Builds the JSON that describes the player and the shops to the client. Most records are tables
 * turned on their side: one list for each column, with a row spread over the same index of every
 * list. Columns collects the rows and hands the finished object over. Levels, flags and food
 * amounts are worked out from the player and the master tables at each call, so they follow any
 * change that the rules made before.
 */
#include "standins/server/records.h"

#include "standins/server/rules/book.h"
#include "standins/server/rules/dome.h"
#include "standins/server/rules/friends.h"

#include <fmt/chrono.h>

namespace Standins::Records {
namespace {

/// Parallel lists, filled a row at a time.
template <std::size_t Count>
class Columns {
public:
    // Each list starts as an empty array, so a table without rows still sends [] under every name.
    template <typename... Names>
    explicit Columns(Names... names) : _names{names...} {
        for (const char* name : _names)
            _lists[name] = Json::array();
    }

    // A row with too few or too many values does not compile, which keeps the lists equally long.
    template <typename... Values>
        requires(sizeof...(Values) == Count)
    void add(const Values&... values) {
        // The comma fold runs from left to right, so values land under the names in the order
        // given to the constructor. With "lineup_ids" and "prices", add(7, 300) gives
        // {"lineup_ids":[7],"prices":[300]}.
        auto name = _names.begin();
        (_lists[*name++].push_back(values), ...);
    }

    // Moves the lists out, so it is called once, after the last row. An extra member with a
    // column's name would replace that column.
    Json lists(const Json& otherMembers = Json::object()) {
        _lists.update(otherMembers);
        return std::move(_lists);
    }

private:
    std::array<const char*, Count> _names;
    Json _lists;
};

// Takes Count from the number of names, so callers need not write it.
template <typename... Names>
Columns(Names...) -> Columns<sizeof...(Names)>;

int flag(bool set) {
    return set ? 1 : 0;
}

// Uses the time zone of the server process and leaves out the year, as in "Jan 05, 14:07".
std::string timeText(Moment moment) {
    return fmt::format("{:%b %d, %H:%M}", fmt::localtime(moment));
}

// The ad flag comes from the calling player's own allowance, even when the bowl is a friend's.
Json food(Turn turn, const Bowl& bowl, bool canFill) {
    return {{"asset_id", bowl.foodId},
            {"asset_count", Rules::foodLeft(bowl, turn.master, turn.now)},
            {"charge_enable", flag(canFill)},
            {"ad_flag", flag(turn.player.allowance.treasureVideos > 0)}};
}

} // namespace

Json candy(const Player& player) {
    return {{"gold1", player.paidCandy}, {"gold2", player.freeCandy}};
}

// Jewels are not split as candy is: the whole balance goes into the second member.
Json jewels(const Player& player) {
    return {{"gem1", 0}, {"gem2", player.jewels}};
}

Json videosLeft(const Player& player) {
    return {{"candy", player.allowance.candyVideos}, {"gacha", player.allowance.treasureVideos}};
}

Json dome(const Dome& dome, const Master& master, const std::vector<Rules::GradeUp>& gradeUps) {
    Columns table("asset_ids", "chara_ids");
    for (const Rules::GradeUp& gradeUp : gradeUps)
        table.add(gradeUp.goodsId, gradeUp.creatureId);
    return {{"dome_id", dome.id},
            {"bg_id", master.background},
            {"motion_ids", dome.motions},
            {"footprint", dome.footprints},
            {"prop_gradeup", table.lists()}};
}

// Any bowl that is less than full may be filled, not just an empty one.
Json ownFood(Turn turn) {
    const Bowl& bowl = turn.player.bowl;
    return food(turn, bowl, Rules::foodLeft(bowl, turn.master, turn.now) < Rules::kFullBowl);
}

Json friendFood(Turn turn, int index) {
    return food(turn, Rules::friendBowl(turn, index), Rules::canFeedFriend(turn, index));
}

Json foodLog(const Call& call, const Player& player) {
    Columns table("user_ids", "names", "icons", "asset_ids", "times");
    for (const Feeding& feeding : player.foodLog) {
        const Rules::FriendProfile who = Rules::friendProfile(call.master, feeding.friendIndex);
        // A feeding stores only the friend and the time; the food shown is the one in that
        // friend's profile.
        table.add(who.id, who.name, call.iconAddress(who.portrait), who.foodId, timeText(feeding.at));
    }
    return table.lists();
}

Json goods(Turn turn) {
    Columns table("asset_ids", "level", "is_deluxe", "exp");
    // Deluxe is not stored but follows from the experience: with levels at 0, 10 and 30, goods
    // turn deluxe at 30 and not at 29.
    for (const auto& [id, owned] : turn.player.goods)
        table.add(id, turn.master.levelAt(owned.exp), flag(owned.exp >= turn.master.topExp()), owned.exp);
    return table.lists();
}

// Two members are easily confused: "favorite_ids" holds the goods that each creature came for
// most, while "favorite" is the one creature that the player marked, or -1.
Json book(Turn turn) {
    Columns table("chara_ids", "chara_names", "friendly_points", "desc_level", "visited_counts",
                  "world_stay_counts", "favorite_ids", "view_levels");
    for (const auto& [id, entry] : turn.player.book)
        table.add(id, entry.name, entry.friendlyPoints, Rules::unlockedTexts(entry, turn.master),
                  Rules::visitCount(entry), entry.timesFound, Rules::favouriteGoods(entry),
                  Rules::revealedGoods(entry, turn.master.creatures.at(id)));
    return table.lists({{"favorite", turn.player.favourite}});
}

Json presents(const Player& player) {
    Columns table("ids", "asset_ids", "asset_counts", "message_ids", "times");
    for (const Present& present : player.presents)
        table.add(present.id, present.assetId, present.count, present.messageId, timeText(present.at));
    return table.lists();
}

Json prize(const Rules::Prize& prize, const Master& master) {
    // Both levels are worked out from experience. With levels at 0 and 10, going from 8 to 12 is
    // level 1 to 2 and sets the flag, while 12 to 15 does not.
    const int level = master.levelAt(prize.exp);
    const int previousLevel = master.levelAt(prize.previousExp);
    Columns table("is_new", "asset_id", "level", "is_levelup", "exp", "prev_level", "prev_exp");
    table.add(flag(prize.isNew), prize.assetId, level, flag(level > previousLevel), prize.exp, previousLevel,
              prize.previousExp);
    return table.lists();
}

Json candyLineup(const Master& master) {
    Columns table("lineup_ids", "asset_ids", "asset_counts", "bonuses", "prices", "sale");
    for (const Tuning::CandyPack& pack : master.candyPacks)
        table.add(pack.lineupId, kCandyId, pack.candy, pack.bonus, pack.price, flag(pack.sale));
    return table.lists();
}

Json lotteryLineup(const Master& master) {
    Columns table("lineup_ids", "prices");
    table.add(master.lottery.lineupId, master.lottery.price);
    return table.lists();
}

// Domes already owned stay in the list and are marked in "have".
Json domeLineup(Turn turn) {
    Columns table("asset_ids", "lineup_ids", "prices", "have");
    for (const Tuning::DomeOffer& offer : turn.master.domeOffers)
        table.add(offer.dome, offer.lineupId, offer.price, flag(turn.player.domes.contains(offer.dome)));
    return table.lists();
}

Json friends(const Call& call, const Player& player, std::optional<int> page) {
    // A player who is not on the platform has no friends, so every list comes out empty.
    const int count = player.onPlatform ? static_cast<int>(call.master.friends.size()) : 0;
    // Without a page the page size is the full count, so page 0 covers everyone.
    const int pageSize = page ? call.master.social.pageSize : count;
    // Pages count from 0. Clamping turns a negative page into the first and keeps a huge one from
    // overflowing the products below; a page past the end simply has no rows.
    const int number = std::clamp(page.value_or(0), 0, count);
    // With 25 friends and pages of 10, page 2 runs from 20 up to 25, and "load_enable" is then 0
    // because nothing follows.
    const int end = std::min((number + 1) * pageSize, count);

    Columns table("mids", "user_names", "user_icons", "food_ids", "favorite", "invite_enables",
                  "player_flags");
    for (int index = number * pageSize; index < end; ++index) {
        const Rules::FriendProfile who = Rules::friendProfile(call.master, index);
        table.add(who.id, who.name, call.iconAddress(who.portrait), who.foodId, who.favourite,
                  flag(Rules::canInvite(player, call.master, index)), flag(who.playing));
    }
    return table.lists({{"load_enable", flag(end < count)}, {"next_load_num", number + 1}});
}

} // namespace Standins::Records
