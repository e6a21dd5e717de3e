#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Standins {

/// Whole seconds since 1970 on the server's calendar.
using Moment = std::int64_t;

constexpr int kCandyId = 400000001;
constexpr int kJewelId = 500000001;

/// Tutorial steps that the server acts on.
constexpr int kTutorialFed = 4;
constexpr int kTutorialPlaced = 7;
constexpr int kTutorialVisited = 8;
constexpr int kTutorialFinished = 9;

struct OwnedGoods {
    int exp = 0;
    /// It turned deluxe and no boot has said so yet.
    bool gradeUpPending = false;
    bool operator==(const OwnedGoods&) const = default;
};

/// A creature's entry in the book.
struct Acquaintance {
    std::string name;
    int friendlyPoints = 0;
    /// Visits by the id of the goods that it came for.
    std::map<int, int> visits;
    /// How often the player has come home to find it there.
    int timesFound = 0;
    bool operator==(const Acquaintance&) const = default;
};

struct Dome {
    int id = 0;
    /// A motion id for each goods position; 0 where nothing stands.
    std::array<int, 8> motions{};
    std::array<int, 15> footprints{};
    bool operator==(const Dome&) const = default;
};

struct Bowl {
    int foodId = 0;
    Moment emptyAt = 0;
    bool operator==(const Bowl&) const = default;
};

struct Feeding {
    int friendIndex = 0;
    Moment at = 0;
    bool operator==(const Feeding&) const = default;
};

struct Present {
    int id = 0;
    int assetId = 0;
    int count = 0;
    int messageId = 0;
    Moment at = 0;
    bool operator==(const Present&) const = default;
};

/// What is left of today's allowances.
struct Allowance {
    std::int64_t day = 0;
    int candyVideos = 0;
    int treasureVideos = 0;
    int postRewards = 0;
    bool operator==(const Allowance&) const = default;
};

/// A reward video that has begun. The token is empty when none has.
struct VideoTicket {
    std::string token;
    int type = 0;
    bool operator==(const VideoTicket&) const = default;
};

/// Everything that the server knows of one player's game.
struct Player {
    std::int64_t id = 0;
    /// Signed in through the platform, and so has friends and a timeline.
    bool onPlatform = false;
    int tutorialStep = 0;

    int freeCandy = 0;
    int paidCandy = 0;
    int jewels = 0;

    Dome dome;
    std::set<int> domes;
    std::map<int, OwnedGoods> goods;
    std::map<int, Acquaintance> book;
    int favourite = -1;

    Bowl bowl;
    /// Time up to here has been counted into `fedSeconds`.
    Moment countedUntil = 0;
    /// Time with food in the bowl whose visits are yet to be worked out.
    std::int64_t fedSeconds = 0;
    /// Newest first.
    std::vector<Feeding> foodLog;

    std::vector<Present> presents;
    int lastPresentId = 0;
    Allowance allowance;
    VideoTicket video;

    /// Friends are known by their index in the sample list.
    std::set<int> inviting;
    std::set<int> invited;
    std::map<int, Moment> friendsFedAt;

    bool operator==(const Player&) const = default;
};

} // namespace Standins
