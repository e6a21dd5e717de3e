/*
 * Reads and changes the player's records in the store, and looks up the master rows their ids
 * point to. Reads go through `number` and tolerate a missing record; changes go through
 * `storedRecord`, which throws instead. Records are shared with the store, so a setter's change is
 * seen by everyone who holds the same record. The login and terms flags bypass the store and live
 * in the preferences.
 */
#include "data/player/player_state.h"

#include "data/const.h"
#include "data/master/master_data.h"
#include "engine/core/prefs.h"

#include <span>

namespace Kavo::Pomu::App {
namespace {

using Engine::Json;
namespace Prefs = Engine::Prefs;
using Read = Kavo::Common::Utils::ExtensionDictionary;

constexpr const char* kVeskLoginRecorded = "isFirstTimeVeskLogin";
constexpr const char* kTermsAgreed = "isAgreeTermsOfService";

// Works on a copy, so the master rows keep their heights: a y of 0 is returned as 0.1.
std::vector<Engine::Vec3> raised(std::span<const Engine::Vec3> places) {
    std::vector<Engine::Vec3> result(places.begin(), places.end());
    for (Engine::Vec3& place : result)
        place.y += 0.1F;
    return result;
}

// The reference stays good only while the store keeps this record; do not hold it across a call
// that replaces the record.
Json& storedRecord(const char* key) {
    if (const Record record = PlayerState::record(key))
        return *record;
    throw std::logic_error(std::string("No record is stored under ") + key);
}

} // namespace

int PlayerState::number(const char* key, const char* field) {
    return Read::GetInt(record(key), field);
}

void PlayerState::setNumber(const char* key, const char* field, int value) {
    storedRecord(key)[field] = value;
}

// Stores a new record, so it works even when there was none. A `Record` fetched earlier still
// shows the old state.
void PlayerState::finishTutorial() {
    const Json finished{{"is_tutorial", false}, {"tutorial_num", Const::TUTORIAL_FINISH}};
    Data::SetStatic("Tutorial", std::make_shared<Json>(finished));
}

void PlayerState::setDomeId(int id) {
    // Looked up before anything is written, so an unknown id throws and leaves the record as it
    // was.
    const int positions = MasterData::domeDic().at(id).propPosCnt;
    setNumber("Dome", "dome_id", id);
    Json& motions = storedRecord("Dome")["motion_ids"];
    // With 5 positions and 8 motion ids, entries 5, 6 and 7 become 0; a dome with room for all
    // changes none.
    for (auto position = static_cast<std::size_t>(positions); position < motions.size(); ++position)
        motions[position] = 0;
}

const DomeMst::Param& PlayerState::domeParam() {
    return MasterData::domeDic().at(domeId());
}

const DomeMst::Param& PlayerState::friendDomeParam() {
    return MasterData::domeDic().at(number("FriendDome", "dome_id"));
}

const BgMst::Param& PlayerState::bgParam() {
    return MasterData::bgDic().at(number("Dome", "bg_id"));
}

std::vector<Engine::Vec3> PlayerState::domePosTbl() {
    return raised(domeParam().prop);
}

std::vector<Engine::Vec3> PlayerState::friendDomePosTbl() {
    return raised(friendDomeParam().prop);
}

std::vector<Engine::Vec3> PlayerState::footprintPosTbl() {
    return raised(domeParam().footprint);
}

std::vector<int> PlayerState::footprint() {
    return Read::GetIntList(dome(), "footprint");
}

// Changes to the returned copy do not reach the store.
Record PlayerState::propGradeUp() {
    const Json& gradeUps = Read::GetValue(dome(), "prop_gradeup");
    return gradeUps.is_object() ? std::make_shared<Json>(gradeUps) : nullptr;
}

bool PlayerState::isPropGradeUp() {
    return !Read::GetIntList(propGradeUp(), "asset_ids").empty();
}

void PlayerState::setIsPropGradeUp(bool value) {
    // Emptying "asset_ids" is enough for `isPropGradeUp` to turn false; "chara_ids" keeps its
    // content.
    if (!value)
        storedRecord("Dome")["prop_gradeup"]["asset_ids"] = Json::array();
}

const FoodMst::Param& PlayerState::foodDat() {
    return MasterData::foodDic().at(number("Food", "asset_id"));
}

const FoodMst::Param& PlayerState::friendFoodDat() {
    return MasterData::foodDic().at(number("FriendFood", "asset_id"));
}

std::optional<FriendListItemData> PlayerState::currentFriendInfo() {
    const auto* info = Data::Get<FriendListItemData>("FriendInfo");
    return info ? std::optional(*info) : std::nullopt;
}

// Stored the other way round: the preference is 1 once the first login is over, and 0 while it is
// still to come.
bool PlayerState::isFirstTimeVeskLogin() {
    return Prefs::getInt(kVeskLoginRecorded) == 0;
}

void PlayerState::setIsFirstTimeVeskLogin(bool value) {
    Prefs::setInt(kVeskLoginRecorded, value ? 0 : 1);
}

bool PlayerState::isAgreeTermsOfService() {
    return Prefs::getInt(kTermsAgreed) == 1;
}

void PlayerState::setIsAgreeTermsOfService(bool value) {
    Prefs::setInt(kTermsAgreed, value ? 1 : 0);
}

} // namespace Kavo::Pomu::App
