#pragma once

#include "standins/server/rules/turn.h"

/// The sample friends that every platform player has, known by their index in `Master::friends`.
namespace Standins::Rules {

struct FriendProfile {
    std::string id;
    std::string name;
    bool playing = false;
    /// The creature whose icon is their picture.
    int portrait = 0;
    int foodId = 0;
    int favourite = -1;
};

FriendProfile friendProfile(const Master& master, int index);
/// Refuses an id that is not one of this player's friends.
int friendIndex(Turn turn, const std::string& id);

/// Its goods are always the same; its visitors change by the hour.
Dome friendDome(Turn turn, int index);
Bowl friendBowl(Turn turn, int index);
bool canFeedFriend(Turn turn, int index);
void feedFriend(Turn turn, int index);

/// Some friend fills the player's bowl, and the food log says so.
void beFedByFriend(Turn turn, Moment at);

bool canInvite(const Player& player, const Master& master, int index);
void beginInvitation(Turn turn, int index);
/// Pays the reward, once for each friend.
void finishInvitation(Turn turn, int index);

} // namespace Standins::Rules
