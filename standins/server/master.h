#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Standins {

/// The numbers that only the server knows, from `server.json`.
struct Tuning {
    struct Start {
        int dome, goods, visitor, candy, jewels, firstBonus;
    } start;

    /// Chances are per goods position and minute.
    struct Visits {
        int bowlMinutes;
        double arrivalChance, joinChance;
        int stayMinutes, leastCandy, mostCandy, candyPerLevel, deluxeFactor;
        std::array<int, 3> bonusLevelsAt;
        int friendlyPoints;
        std::array<int, 3> profileTextsAt;
    } visits;

    struct Lottery {
        int lineupId, price, duplicateExp, commonWeight, rareWeight;
        std::vector<int> rareGoods;
    } lottery;

    struct CandyPack {
        int lineupId, candy, bonus, price;
        bool sale;
    };
    std::vector<CandyPack> candyPacks;

    struct DomeOffer {
        int lineupId, dome, price;
    };
    std::vector<DomeOffer> domeOffers;

    struct Daily {
        int candy, jewels, candyVideos, videoCandy, treasureVideos, treasureCandy;
        double treasureGoodsChance;
        int postRewards, postCandy;
    } daily;

    struct Social {
        int pageSize, inviteCandy;
        double feedChance;
        std::string profileName;
    } social;

    struct Friend {
        std::string name;
        bool playing;
    };
    std::vector<Friend> friends;
};

/// The master tables, as far as the rules read them.
struct Master : Tuning {
    struct Creature {
        std::string name;
        /// In the order of the book's nine slots.
        std::vector<int> likes;
    };
    struct Goods {
        std::string name;
        std::string description;
        int lotteryWeight = 0;
        /// The motion in which it stands alone.
        int bareMotion = 0;
    };
    struct Motion {
        int goods = 0;
        std::vector<int> visitors;
    };

    std::map<int, Creature> creatures;
    std::map<int, Goods> goods;
    std::map<int, Motion> motions;
    /// How many goods positions each dome has.
    std::map<int, int> domePositions;
    std::vector<int> foods;
    std::vector<int> footprints;
    int background = 0;
    /// The experience at which each level is reached, from level 1.
    std::vector<int> levelExps;
    int longestName = 0;

    /// Throws `std::runtime_error` for a table that is missing, malformed or names what does not exist.
    static Master load(const std::filesystem::path& folder);

    int levelAt(int exp) const;
    int topExp() const { return levelExps.back(); }
    int bowlSeconds() const { return visits.bowlMinutes * 60; }
};

} // namespace Standins
