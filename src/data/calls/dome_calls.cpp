/*
 * Sends the player's changes to dome, food and characters to the server, each as one `perform`
 * call that carries the access token. The store functions pick out what a successful answer
 * replaces locally: both character edits bring back the whole book, while a dome update stores
 * nothing.
 */
#include "data/calls/server_call.h"

namespace Kavo::Pomu::App {

using Engine::Routine;

namespace {

void storeBook(Answer& answer) {
    answer.keep("book", "Book");
}

void storePlacement(Answer& answer) {
    // Only the placement list is taken over; the other members of the stored dome stay. `object`
    // throws when the answer has no dome, before anything is written.
    answer.change("Dome",
                  [&](Engine::Json& dome) { dome["motion_ids"] = answer.object("dome").at("motion_ids"); });
}

} // namespace

Routine PomuData::CallSetGoodsApi(int prop_id, int pos_id) {
    return perform(
        {Const::GOODS_SET_API, {tokenField(), {"asset_id", prop_id}, {"pos_id", pos_id}}, storePlacement});
}

Routine PomuData::CallFoodChageApi() {
    // The answer as a whole is the food record, not one of its members.
    const auto store = [](Answer& answer) { answer.keepRecord(answer.whole(), "Food"); };
    return perform({Const::FOOD_CHARGE_API, {tokenField()}, store});
}

Routine PomuData::CallDomeUpdateApi(int asset_id) {
    return perform({Const::DOME_UPDATE_API, {tokenField(), {"asset_id", asset_id}}});
}

Routine PomuData::CallCharaFavoliteEdit(int ch_id) {
    return perform({Const::CHARA_FAVORITE_EDIT_API, {tokenField(), {"chara_id", ch_id}}, storeBook});
}

Routine PomuData::CallCharaNameEdit(int ch_id, const Text& ch_name) {
    return perform({Const::CHARA_NAME_EDIT_API,
                    {tokenField(), {"chara_id", ch_id}, {"chara_name", ch_name}},
                    storeBook});
}

} // namespace Kavo::Pomu::App
