/*
 * Loads the game's master tables from JSON files and checks that they fit together. `read` fills a
 * `Master` table by table, then `link` resolves the ids between tables and sets what depends on
 * more than one of them. The order is fixed, as `link` needs every table complete. Any failure on
 * the way surfaces from `load` as one exception that names the folder.
 */
#include "standins/server/master.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Standins {

// These macros read each listed member by its own name and throw when one is absent, so a tuning
// file cannot silently leave a value out.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Start, dome, goods, visitor, candy, jewels, firstBonus)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Visits, bowlMinutes, arrivalChance, joinChance, stayMinutes,
                                   leastCandy, mostCandy, candyPerLevel, deluxeFactor, bonusLevelsAt,
                                   friendlyPoints, profileTextsAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Lottery, lineupId, price, duplicateExp, commonWeight, rareWeight,
                                   rareGoods)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::CandyPack, lineupId, candy, bonus, price, sale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::DomeOffer, lineupId, dome, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Daily, candy, jewels, candyVideos, videoCandy, treasureVideos,
                                   treasureCandy, treasureGoodsChance, postRewards, postCandy)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Social, pageSize, inviteCandy, feedChance, profileName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Friend, name, playing)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning, start, visits, lottery, candyPacks, domeOffers, daily, social,
                                   friends)

namespace {

using nlohmann::json;

json readTable(const std::filesystem::path& folder, const std::string& name) {
    std::ifstream file(folder / (name + ".json"));
    if (!file)
        throw std::runtime_error(name + ".json is missing");
    return json::parse(file);
}

/// The row's positive members "<prefix>01" to "<prefix><count>".
std::vector<int> numberedIds(const json& row, std::string_view prefix, int count) {
    // Numbers are padded to two digits: prefix "propId" and count 9 read "propId01" to "propId09".
    // Each of these must be present, but a value of 0 or less marks an unused place and is
    // skipped.
    std::vector<int> ids;
    for (int number = 1; number <= count; ++number)
        if (const int id = row.at(fmt::format("{}{:02}", prefix, number)); id > 0)
            ids.push_back(id);
    return ids;
}

Master read(const std::filesystem::path& folder) {
    // The lambda returns its rows by value. A reference would point into the parsed document,
    // which is gone once the lambda returns.
    const auto rows = [&](const std::string& name) { return readTable(folder, name).at("param"); };
    Master master{readTable(folder, "server").get<Tuning>()};

    for (const json& row : rows("chara"))
        master.creatures[row.at("id")] = {row.at("name"), numberedIds(row, "propId", 9)};
    // All goods start with the common weight; `link` later raises or lowers the rare ones to
    // theirs.
    for (const json& row : rows("prop"))
        master.goods[row.at("id")] = {row.at("name"), row.at("description"), master.lottery.commonWeight};
    for (const json& row : rows("motion"))
        master.motions[row.at("id")] = {row.at("propId"), numberedIds(row, "charaId", 2)};
    for (const json& row : rows("dome"))
        master.domePositions[row.at("id")] = row.at("propPosCnt");
    for (const json& row : rows("food"))
        master.foods.push_back(row.at("id"));
    for (const json& row : rows("footprint"))
        master.footprints.push_back(row.at("id"));
    for (const json& row : rows("prop_exp"))
        master.levelExps.push_back(row.at("exp"));
    // `levelAt` searches by bisection and needs ascending order, whatever the order of the rows.
    std::ranges::sort(master.levelExps);
    // Only the first row of these two tables counts, and an empty table throws here.
    master.background = rows("bg").at(0).at("id");
    master.longestName = rows("config").at(0).at("charaNameMaxLength");
    return master;
}

template <typename Table>
auto& rowOf(Table& table, int id) {
    // Checked by hand so that the message names the id, which the container's own exception would
    // not.
    if (!table.contains(id))
        throw std::runtime_error(fmt::format("the id {} is named and does not exist", id));
    return table.at(id);
}

/// Joins the tables, so that the rules can take every id in them for granted.
void link(Master& master) {
    for (const int id : master.lottery.rareGoods)
        rowOf(master.goods, id).lotteryWeight = master.lottery.rareWeight;
    for (const auto& [id, motion] : master.motions) {
        // The lookup runs for every motion and so also proves that its goods exist. Only a motion
        // without visitors becomes the goods' `bareMotion`.
        if (Master::Goods& goods = rowOf(master.goods, motion.goods); motion.visitors.empty())
            goods.bareMotion = id;
        // Called only for its check; the result is not needed. The bare calls further down do the
        // same for the offers and the starting values.
        for (const int visitor : motion.visitors)
            rowOf(master.creatures, visitor);
    }
    // Here 0 means that no motion without visitors was found for these goods.
    for (const auto& [id, goods] : master.goods)
        if (goods.bareMotion == 0)
            throw std::runtime_error(goods.name + " has no motion without visitors");
    for (const Tuning::DomeOffer& offer : master.domeOffers)
        rowOf(master.domePositions, offer.dome);
    rowOf(master.domePositions, master.start.dome);
    rowOf(master.goods, master.start.goods);
    rowOf(master.creatures, master.start.visitor);
    if (master.foods.empty() || master.footprints.empty() || master.levelExps.empty())
        throw std::runtime_error("a table is empty");
}

} // namespace

Master Master::load(const std::filesystem::path& folder) {
    try {
        Master master = read(folder);
        link(master);
        return master;
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("The master tables in {} cannot be used: {}", folder.string(), error.what()));
    }
}

int Master::levelAt(int exp) const {
    // The level is the number of thresholds that `exp` has reached. With thresholds 0, 10 and 30,
    // an `exp` of 9 gives 1, 10 gives 2, and 30 or more gives 3, so the level never exceeds the
    // table's size.
    return static_cast<int>(std::ranges::upper_bound(levelExps, exp) - levelExps.begin());
}

} // namespace Standins
