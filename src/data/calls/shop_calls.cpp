/*
 * Buys from the shops, draws from the lottery and reports advertisements. Shop calls store the
 * balances and the lineup as the answer gives them. A draw goes through `storePrize`, which keeps
 * the result and updates the goods owned. Since writes wait for the commit, a check that throws
 * late in a store function also drops the balances gathered before it.
 */
#include "data/calls/server_call.h"
#include "data/player/local_marks.h"

#include <algorithm>

namespace Kavo::Pomu::App {

using Engine::Routine;

namespace {

using Read = Kavo::Common::Utils::ExtensionDictionary;

/// Stores the lottery's result, and folds the goods won into those that the player owns.
void storePrize(Answer& answer) {
    // Has to come first: its check makes sure that the lists of the result have an entry, which
    // `front` below relies on.
    answer.keep("gacha_result", "GachaResult");
    const auto won = [&](const char* list) {
        return Read::GetIntList(answer.at("gacha_result"), list).front();
    };
    const int id = won("asset_id");
    const bool isNew = won("is_new") == 1;

    // Goods not yet listed are appended, and listed ones are updated in place. With owned ids 11,
    // 12, 13 and a repeated win of 12, `found` is at index 1, so only `level[1]` and `exp[1]`
    // change. Candy that is not listed meets neither condition and leaves the record as it was.
    answer.change("Prop", [&](Engine::Json& owned) {
        const std::vector<int> ids = Read::GetIntList(owned, "asset_ids");
        const auto found = std::ranges::find(ids, id);
        // Goods won by a draw whose answer was lost are owned already, though they are news here.
        if (isNew || (found == ids.end() && id != Const::ASSET_CANDY)) {
            // The four parallel lists must grow together, or the check on the outcome throws.
            // `found` points into the copy `ids`, so it is not disturbed.
            owned["asset_ids"].push_back(id);
            owned["level"].push_back(won("level"));
            owned["is_deluxe"].push_back(0);
            owned["exp"].push_back(isNew ? 0 : won("exp"));
        } else if (found != ids.end()) {
            owned["level"][found - ids.begin()] = won("level");
            owned["exp"][found - ids.begin()] = won("exp");
        }
    });
    // The mark is set only once the goods are really stored.
    if (isNew)
        answer.then([id] { GoodsNewIcon::SetNewIcon(id); });
}

/// What a shop answers: the balances, and its lineup as it now stands.
auto storeShop(const char* lineup, const char* key) {
    // The pointers are captured, not the texts, so both names must outlive the call, as string
    // literals do.
    return [=](Answer& answer) {
        answer.keepBalances();
        answer.keep(lineup, key);
    };
}

} // namespace

Routine PomuData::CallShopApi(int lineup_id) {
    return perform({Const::SHOP_BUY_API,
                    {tokenField(), {"lineup_id", lineup_id}, osTypeField()},
                    storeShop("gold_lineups", "CandyLineup")});
}

Routine PomuData::CallGachaApi() {
    return perform(
        {Const::SHOP_GACHA_API, {tokenField(), osTypeField()}, storeShop("gacha_lineups", "GachaLineup")});
}

Routine PomuData::CallGachaBuyApi(int lineup_id) {
    const auto store = [](Answer& answer) {
        answer.keepBalances();
        storePrize(answer);
        // `storePrize` accepts candy because an advertisement's prize may be candy; a bought draw
        // may not. Throwing here stops the whole answer before the commit.
        if (Read::GetIntList(answer.at("gacha_result"), "asset_id").front() == Const::ASSET_CANDY)
            throw std::runtime_error("only a treasure box may hold candy");
    };
    return perform(
        {Const::SHOP_GACHA_BUY_API, {tokenField(), {"lineup_id", lineup_id}, osTypeField()}, store});
}

Routine PomuData::CallDomeBuyApi(int lineup_id) {
    return perform({Const::SHOP_DOME_BUY_API,
                    {tokenField(), osTypeField(), {"lineup_id", lineup_id}},
                    storeShop("dome_lineups", "DomeLineup")});
}

Routine PomuData::CallShowAd(int status, int type, const Text& token) {
    // Both conditions are worked out now and captured by value, as the store function may run
    // after the caller has gone.
    const auto store = [watched = status == Const::AD_STATUS_AFTER,
                        forCandy = type == Const::AD_TYPE_CANDY](Answer& answer) {
        answer.set("Ad_token", answer.text("token_id"));
        // Without this check a missing object would pass unnoticed, since `keepNumber` stores 0
        // for a number that is not there.
        answer.object("limit_count");
        if (forCandy)
            answer.keepNumber("limit_count.candy", "AdLimitCandy");
        else
            answer.keepNumber("limit_count.gacha", "AdLimitGacha");
        if (watched)
            answer.keepIfGiven("gold", "Gold");
        // Only a watched advertisement of the other type brings a prize; for candy the result is
        // not looked for.
        if (watched && !forCandy)
            storePrize(answer);
    };
    return perform(
        {Const::AD_API,
         {osTypeField(), {"status", status}, {"reward_type", type}, {"token_id", token}, tokenField()},
         store});
}

} // namespace Kavo::Pomu::App
