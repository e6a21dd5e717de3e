/*
 * Makes the calls that open and accompany a session: boot, a sample request, the heartbeat and
 * tutorial progress. Boot fills the local store from one large answer. Its writes wait for the
 * commit, so a single unsound record leaves all of them undone.
 */
#include "data/calls/server_call.h"
#include "data/net/api_sec_connecter.h"
#include "engine/core/prefs.h"

namespace Kavo::Pomu::App {

using Engine::Routine;

namespace {

void storeBoot(Answer& answer) {
    answer.keepBalances();
    // The optional records are emptied when the answer lacks them, so nothing from an earlier boot
    // lingers.
    answer.keepIfGiven("bonus", "Bonus");
    answer.keepIfGiven("tutorial", "Tutorial");
    answer.keepNumber("limit_count.candy", "AdLimitCandy");
    answer.keepNumber("limit_count.gacha", "AdLimitGacha");
    answer.keep("dome", "Dome");
    // Comes inside the dome's object but is stored as a record of its own.
    answer.keepIfGiven("dome.prop_gradeup", "PropGradeUp");
    answer.keepIfGiven("food_log", "FoodLog");
    answer.keepIfGiven("asset.prop", "Prop");
    answer.keep("asset.food", "Food"); // The home screen looks its kind up at once.
    answer.keepIfGiven("book", "Book");
    answer.keepIfGiven("gold_lineups", "CandyLineup");
    answer.keepIfGiven("gacha_lineups", "GachaLineup");
    answer.keepIfGiven("dome_lineups", "DomeLineup");
    // The id is read now and captured by value, because the function runs only at the commit.
    // Preference and connector thus change together with the records.
    answer.then([id = Kavo::Common::Utils::ExtensionDictionary::GetLong(answer.whole(), "user_id")] {
        Engine::Prefs::setString(PomuData::kUserIdPref, std::to_string(id));
        Kavo::Common::Net::ApiSecConnecter::UserID = id;
    });
    // An empty box need not be a record.
    if (answer.at("present_box").is_object())
        answer.keep("present_box", "Present");
    else
        answer.set("Present", {});
    answer.keepNumber("new_present_box", "newPresentBox");
}

} // namespace

Routine PomuData::CallBootApi() {
    return perform({Const::BOOT_URL, {tokenField(), osTypeField()}, storeBoot});
}

Routine PomuData::CallSampleApi() {
    // Gives the whole address itself, so the default made of `Const::url` and the path is not
    // used.
    return perform({.path = "", .fields = {tokenField()}, .address = Const::SAMPLE_API_URL});
}

Routine PomuData::CallHeartBeatAPI() {
    // A member function can serve as `store`, since `std::function` calls it on the answer it is
    // given.
    return perform({Const::HEART_BEAT_API, {tokenField(), osTypeField()}, &Answer::keepApiKey});
}

Routine PomuData::CallTutorialAPI(int state) {
    return perform({Const::TUTORIAL_API, {tokenField(), {"tutorial_num", state}}});
}

} // namespace Kavo::Pomu::App
