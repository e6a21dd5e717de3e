#include "data/player/local_marks.h"
#include "tests/support/online_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Kavo::Pomu::App;
using Engine::Json;
using namespace testing;

void store(const char* key, const char* json) {
    Kavo::Common::Data::SetStatic(key, std::make_shared<Json>(Json::parse(json)));
}

class Model : public Testing::EngineTest {
protected:
    Model() {
        Kavo::Common::Data::Clear();
        Json tables = Testing::sampleMasterTables();
        tables.update(Json::parse(R"({
            "prop": {"param": [{"id": 5, "name": "a"}, {"id": 0}, {"id": -3}, {"id": 2}, {"id": 5, "name": "b"}]},
            "prop_exp": {"param": [{"level": 3, "exp": 30}, {"level": 1, "exp": 0}, {"level": 2, "exp": 10}]},
            "chara": {"param": [{"id": 1, "propCnt": 3, "propId01": 11, "propId02": 12, "propId03": 13}]},
            "dome": {"param": [{"id": 1, "prop01": [1, 2, 3], "footprint15": [4, 5, 6]}]},
            "food": {"param": [{"id": 1, "colorNo": 3}]},
            "motion": {"param": [{"id": 12, "propId": 5, "propMotionId": 2, "charaId01": 1, "charaMotionId01": 3,
                                  "charaId02": -1, "charaMotionId02": 4}]}})"));
        PomuData::Init(DataMst::fromJson(tables));
    }
};

TEST_F(Model, MapsKeepTheTablesOrderAndTheLastRowOfAnId) {
    EXPECT_THAT(std::vector(PomuData::propDic().begin(), PomuData::propDic().end()),
                ElementsAre(Key(5), Key(2)));
    EXPECT_EQ(PomuData::GetPropParam(5)->name, "b");
    EXPECT_EQ(PomuData::GetPropParam(0), nullptr);
}

TEST_F(Model, MalformedTablesAreRefused) {
    for (const char* change :
         {R"({"bg": null})", R"({"config": {"param": []}})", R"({"food": {"param": [{"id": "1"}]}})",
          R"({"dome": {"param": [{"prop01": [1]}]}})", R"({"food": {"param": [{"id": 1e39}]}})",
          R"({"dome": {"param": [{"propPosCnt": 9}]}})", R"({"chara": {"param": [{"propCnt": -1}]}})",
          R"({"prop_exp": {"param": [{"level": 2, "exp": 2000000000}]}})"}) {
        Json tables = Testing::sampleMasterTables();
        tables.merge_patch(Json::parse(change));
        EXPECT_THROW(DataMst::fromJson(tables), std::runtime_error) << change;
    }
}

TEST_F(Model, ExperienceFollowsTheCurve) {
    const std::tuple<int, int, float> cases[] = {{0, 1, 0},  {5, 1, 0.5F}, {10, 2, 0}, {29, 2, 0.95F},
                                                 {30, 3, 1}, {31, 0, 0},   {-1, 0, 0}};
    for (const auto& [exp, level, progress] : cases)
        EXPECT_THAT(PomuData::GetPropExpInfo(exp), FieldsAre(level, FloatEq(progress))) << exp;
}

TEST_F(Model, TheDomeIsReadAndChangedInPlace) {
    EXPECT_EQ(PomuData::domeId(), 0);
    EXPECT_THROW(PomuData::setIsPropGradeUp(false), std::logic_error);
    store(
        "Dome",
        R"({"dome_id": 1, "motion_ids": [0, -1, 12, 12], "prop_gradeup": {"asset_ids": [5], "chara_ids": [1]}})");
    store("Prop", R"({"asset_ids": [5, 2], "level": [3, 1], "is_deluxe": [1, 2], "exp": [30, 0]})");

    EXPECT_EQ(PomuData::domePosTbl().front(), Engine::Vec3(1, 2.1F, 3));
    EXPECT_EQ(PomuData::footprintPosTbl().at(14), Engine::Vec3(4, 5.1F, 6));
    EXPECT_THAT(PomuData::motionInfos(),
                ElementsAre(Eq(std::nullopt), Eq(std::nullopt), Optional(FieldsAre(5, 2, 1, 3, -1, 4)), _));
    EXPECT_THAT(PomuData::MakeMyPropInfoDic().at(5), FieldsAre(5, true, 3, 30, 2));
    EXPECT_THAT(PomuData::MakeMyPropInfoDic().at(2), FieldsAre(2, false, 1, 0, -1));

    PomuData::setIsPropGradeUp(true);
    EXPECT_TRUE(PomuData::isPropGradeUp());
    PomuData::setIsPropGradeUp(false);
    EXPECT_FALSE(PomuData::isPropGradeUp());
}

TEST_F(Model, FriendsAndTheFoodLogBecomeRows) {
    store(
        "Friend",
        R"({"mids": ["a", "b", "c"], "user_names": ["A", "B", "C"], "user_icons": ["x", "y", "z"], "food_ids": [1, 2, 3],
                        "favorite": [4, 5, 6], "player_flags": [1, 0, 2], "invite_enables": [0, 1, 1]})");
    const auto both = FieldsAre("c", "C", "z", 6, 3, 0, 1);
    EXPECT_THAT(PomuData::friendItemDataList(), ElementsAre(FieldsAre("a", "A", "x", 4, 1, 0, 0), both));
    EXPECT_THAT(PomuData::InvitefriendItemDataList(),
                ElementsAre(FieldsAre("b", "B", "y", 5, 2, 0, 1), both));

    store("FoodLog",
          R"({"user_ids": [77], "names": ["A"], "icons": ["x"], "asset_ids": [1], "times": ["noon"]})");
    EXPECT_THAT(PomuData::foodLogItemDataList(), ElementsAre(FieldsAre("77", "A", "x", "noon", 3)));
}

TEST_F(Model, ACreatureIsNewWhenFirstMetAndAtEachMilestone) {
    store(
        "Book",
        R"({"chara_ids": [1], "chara_names": ["Bo"], "friendly_points": [7], "desc_level": [2], "visited_counts": [3],
                      "world_stay_counts": [4], "favorite": 1, "favorite_ids": [13], "view_levels": [5]})");
    EXPECT_THAT(PomuData::MakeMyCharaInfoDic().at(1), FieldsAre(1, "Bo", 7, "", "", 2, 3, 4, 13, true,
                                                                ElementsAre(11, 0, 13, 0, 0, 0, 0, 0, 0), 3));
    EXPECT_TRUE(Engine::Prefs::has("new_chara_1"));

    for (const auto& [points, isNew] :
         {std::pair{49, false}, {50, true}, {99, false}, {100, true}, {120, false}}) {
        CharaNewIcon::DeleteNewIcon(1);
        PomuData::record("Book")->at("friendly_points")[0] = points;
        PomuData::MakeMyCharaInfoDic();
        EXPECT_EQ(CharaNewIcon::HasNewIcon(1), isNew) << points;
        EXPECT_EQ(Engine::Prefs::getInt("friendlypoint_1"), points);
    }
}

} // namespace
