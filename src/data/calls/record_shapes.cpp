/*
 * Decides whether a record is fit to be stored under its key. `checkRecord` finds the shape
 * function for the key, and each shape is put together from small checks: lists of equal length,
 * ids that the master tables know, sums that fit an int. The first check that fails throws and
 * names the member, so a record passes whole or not at all. Nothing here changes the record.
 */
#include "data/calls/record_shapes.h"

#include "common/utils/extension_dictionary.h"
#include "data/const.h"
#include "data/master/master_data.h"
#include "engine/core/text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Kavo::Pomu::App {
namespace {

using Engine::Json;
using Read = Kavo::Common::Utils::ExtensionDictionary;
using Names = std::initializer_list<const char*>;
using Known = bool (*)(int id);

void require(bool holds, std::string_view member, std::string_view fault) {
    if (!holds)
        throw std::runtime_error(fmt::format("\"{}\" {}", member, fault));
}

// The table is a template argument, so each instance is a plain function that fits `Known`.
// `Table` is called anew at each check and so gives the table as it is at that moment.
template <auto Table>
bool in(int id) {
    return Table().contains(id);
}

/// Where 0 or less means "none".
template <auto Table>
bool inOrNone(int id) {
    return id <= 0 || in<Table>(id);
}

void id(const Json& record, const char* member, Known known) {
    require(known(Read::GetInt(record, member)), member, "is not in its master table");
}

// An empty list passes, because `all_of` holds when there is nothing to test.
void ids(const Json& record, const char* list, Known known) {
    require(std::ranges::all_of(Read::GetIntList(record, list), known), list,
            "holds an id that is not in its master table");
}

/// A list that is left out counts as empty.
std::size_t length(const Json& record, const char* list) {
    const Json& value = Read::GetValue(record, list);
    require(value.is_array() || value.is_null(), list, "is not a list");
    return value.size();
}

// The first number list sets the length for all the others, so at least one must be named. With 3
// "asset_ids" and 2 "exp" the check throws and names "exp". If the first list is left out the
// count is 0, and the others must be empty too. Texts are compared by length alone; their entries
// are not looked at.
void parallel(const Json& record, Names numbers, Names texts = {}) {
    const std::size_t count = length(record, *numbers.begin());
    for (const Names& lists : {numbers, texts})
        for (const char* list : lists)
            require(length(record, list) == count, list, "is not as long as the lists beside it");
    for (const char* list : numbers)
        Read::GetIntList(record, list); // Throws for anything but whole numbers.
}

// A shorter list is accepted; only more than `most` entries are refused.
void positions(const Json& record, const char* list, std::size_t most, Known known) {
    require(length(record, list) <= most, list, "has more entries than a dome has positions");
    ids(record, list, known);
}

/// The paid and the free share are shown as one number.
void balance(const Json& record, const char* paid, const char* free) {
    // Added in 64 bits, because two shares that each fit an int may not fit together: 2000000000
    // and 1000000000 make 3000000000, above the limit of 2147483647.
    require(std::in_range<int>(std::int64_t{Read::GetInt(record, paid)} + Read::GetInt(record, free)), paid,
            "makes too large a balance");
}

void gold(const Json& record) {
    balance(record, "gold1", "gold2");
}

void gem(const Json& record) {
    balance(record, "gem1", "gem2");
}

// The dome itself must be known, while background, motions and footprints may be "none".
void dome(const Json& record) {
    id(record, "dome_id", in<MasterData::domeDic>);
    id(record, "bg_id", inOrNone<MasterData::bgDic>);
    // Both limits are taken from the array sizes in the master type, so they follow when an array
    // there is resized.
    positions(record, "motion_ids", std::tuple_size_v<decltype(DomeMst::Param::prop)>,
              inOrNone<MasterData::motionDic>);
    positions(record, "footprint", std::tuple_size_v<decltype(DomeMst::Param::footprint)>,
              inOrNone<MasterData::footPrintDic>);
}

void propGradeUp(const Json& record) {
    parallel(record, {"asset_ids", "chara_ids"});
    ids(record, "asset_ids", in<MasterData::propDic>);
    ids(record, "chara_ids", in<MasterData::charaDic>);
}

void food(const Json& record) {
    id(record, "asset_id", in<MasterData::foodDic>);
}

void foodLog(const Json& record) {
    parallel(record, {"asset_ids"}, {"user_ids", "names", "icons", "times"});
    ids(record, "asset_ids", in<MasterData::foodDic>);
}

void prop(const Json& record) {
    parallel(record, {"asset_ids", "level", "is_deluxe", "exp"});
    ids(record, "asset_ids", in<MasterData::propDic>);
}

// A character must be known, but its favorite may be "none".
void book(const Json& record) {
    parallel(record,
             {"chara_ids", "friendly_points", "desc_level", "visited_counts", "world_stay_counts",
              "favorite_ids", "view_levels"},
             {"chara_names"});
    ids(record, "chara_ids", in<MasterData::charaDic>);
    ids(record, "favorite_ids", inOrNone<MasterData::propDic>);
}

// The asset ids are only checked to be whole numbers here; no master table is asked.
void candyLineup(const Json& record) {
    parallel(record, {"lineup_ids", "asset_ids", "asset_counts", "bonuses", "prices", "sale"});
}

void gachaLineup(const Json& record) {
    parallel(record, {"lineup_ids", "prices"});
}

void domeLineup(const Json& record) {
    parallel(record, {"asset_ids", "lineup_ids", "prices", "have"});
    ids(record, "asset_ids", in<MasterData::domeDic>);
}

void gachaResult(const Json& record) {
    parallel(record, {"asset_id", "is_new", "level", "is_levelup", "exp", "prev_level", "prev_exp"});
    // The shop calls read the first entry of these lists with `front`, which needs one to exist.
    // As the lists are equally long, testing one covers them all.
    require(length(record, "asset_id") > 0, "asset_id", "is empty");
    // Candy is let through by its own id, as a prize need not come from the goods table.
    ids(record, "asset_id", [](int id) { return id == Const::ASSET_CANDY || in<MasterData::propDic>(id); });
}

void present(const Json& record) {
    parallel(record, {"ids", "asset_ids", "asset_counts", "message_ids"}, {"times"});
}

// A friend without food passes, as an id of 0 or less means "none".
void friends(const Json& record) {
    parallel(record, {"food_ids", "favorite", "invite_enables", "player_flags"},
             {"mids", "user_names", "user_icons"});
    ids(record, "food_ids", inOrNone<MasterData::foodDic>);
}

} // namespace

void checkRecord(std::string_view key, const Json& record) {
    static const std::map<std::string_view, void (*)(const Json&)> kShapes = {
        {"Gold", gold},
        {"Gem", gem},
        {"Dome", dome},
        {"FriendDome", dome},
        {"PropGradeUp", propGradeUp},
        {"Food", food},
        {"FriendFood", food},
        {"FoodLog", foodLog},
        {"Prop", prop},
        {"Book", book},
        {"CandyLineup", candyLineup},
        {"GachaLineup", gachaLineup},
        {"DomeLineup", domeLineup},
        {"GachaResult", gachaResult},
        {"Present", present},
        {"Friend", friends},
    };
    // Holds for every key, even one without a shape, such as "Reward", for which this is the only
    // check.
    require(record.is_object(), key, "is missing or is not an object");
    if (const auto shape = kShapes.find(key); shape != kShapes.end())
        shape->second(record);
}

} // namespace Kavo::Pomu::App
