/*
 * Lists and invites friends, visits their domes, feeds there and handles the present box. Each
 * method hands `perform` a request and, where the answer matters, a store function that replaces
 * the records concerned. The friend list can also grow: later pages are appended to the stored
 * one, and the paging numbers are stored along with it.
 */
#include "data/calls/record_shapes.h"
#include "data/calls/server_call.h"

namespace Kavo::Pomu::App {

using Engine::Routine;

namespace {

constexpr const char* kPresentRetryText = "Present box list api Error";

void storeNextPage(Answer& answer) {
    answer.keepNumber("friend.load_enable", "Friend_load_enable");
    answer.keepNumber("friend.next_load_num", "Next_load_num");
}

// The page is checked by itself first, so a missing page or uneven lists throw before an entry is
// added. All seven parallel lists then grow by the same count, so that one index still means one
// friend: 20 stored and 10 new make 30 in each.
void appendFriends(Engine::Json& friends, const Engine::Json& page) {
    checkRecord("Friend", page);
    for (const char* list :
         {"mids", "user_names", "user_icons", "food_ids", "favorite", "invite_enables", "player_flags"})
        for (const Engine::Json& entry : Kavo::Common::Utils::ExtensionDictionary::GetValue(page, list))
            friends[list].push_back(entry);
}

void storePresents(Answer& answer) {
    answer.keepRecord(answer.whole(), "Present");
}

} // namespace

Routine PomuData::CallFriendsList(int page_num) {
    const auto store = [page_num](Answer& answer) {
        // Page 0 starts the list afresh, and so does a later page while no list is stored.
        if (page_num != 0 && record("Friend")) {
            // Called for its check alone: a later page must carry a reward object too, but it is
            // not stored.
            answer.object("reward");
            answer.change("Friend",
                          [&](Engine::Json& friends) { appendFriends(friends, answer.at("friend")); });
        } else {
            answer.keep("friend", "Friend");
            answer.keep("reward", "Reward");
        }
        storeNextPage(answer);
    };
    return perform(
        {Const::FRIEND_LIST_API, {tokenField(), {"page_num", page_num}}, store, "Friend list api Error"});
}

Routine PomuData::CallFriendInvite(const Text& friend_id) {
    return perform({Const::FRIEND_INVITE_API, {tokenField(), {"friend_id", friend_id}}});
}

Routine PomuData::CallFriendInviteDone(const Text& friend_id) {
    const auto store = [](Answer& answer) {
        answer.keepIfGiven("gold", "Gold");
        answer.keep("friend", "Friend");
        // The answer has replaced the whole list, so the paging numbers must be replaced with it.
        storeNextPage(answer);
    };
    return perform({Const::FRIEND_INVITE_DONE_API,
                    {tokenField(), {"friend_id", friend_id}},
                    store,
                    "Call Friend Invite Done API Error"});
}

Routine PomuData::CallFriendHomeApi(const Text& friend_id) {
    // Kept under keys of their own, so that a visit leaves the player's "Dome" and "Food" alone.
    const auto store = [](Answer& answer) {
        answer.keep("friend_dome", "FriendDome");
        answer.keep("friend_asset.food", "FriendFood");
    };
    return perform({Const::FRIEND_HOME_API, {tokenField(), {"friend_id", friend_id}}, store});
}

Routine PomuData::CallFriendFoodChageApi(const Text& friend_id) {
    const auto store = [](Answer& answer) { answer.keepRecord(answer.whole(), "FriendFood"); };
    return perform({Const::FRIEND_FOOD_CHARGE_API, {tokenField(), {"friend_id", friend_id}}, store});
}

Routine PomuData::CallPresentBoxesDataList() {
    return perform({Const::PRESENT_LIST_API, {tokenField()}, storePresents, kPresentRetryText});
}

Routine PomuData::CallReceivePresentBox(int id) {
    const auto store = [](Answer& answer) {
        storePresents(answer);
        answer.keepBalances();
    };
    // -1 asks for all presents at once, which has its own address and sends no id.
    if (id == -1)
        return perform({Const::PRESENT_RECEIVE_ALL_API, {tokenField()}, store, kPresentRetryText});
    return perform({Const::PRESENT_RECEIVE_API, {{"id", id}, tokenField()}, store, kPresentRetryText});
}

} // namespace Kavo::Pomu::App
