#include "data/master/data_mst.h"

#include "engine/core/text.h"

namespace {

using Engine::Json;

/// The experience table has an entry for every total.
constexpr int kMostExp = 1'000'000;

void require(bool holds, const char* fault) {
    if (!holds)
        throw std::invalid_argument(fault);
}

void readValue(const Json& value, std::string& field) {
    value.get_to(field);
}

template <class Number>
    requires std::is_arithmetic_v<Number>
void readValue(const Json& value, Number& field) {
    require(std::abs(value.get<double>()) <= std::numeric_limits<int>::max(), "a number is out of range");
    value.get_to(field);
}

void readValue(const Json& value, Engine::Vec3& field) {
    for (int axis = 0; axis < 3; ++axis)
        readValue(value.at(axis), field[axis]);
}

template <class T>
void readField(const Json& row, const std::string& name, T& field) {
    if (const auto value = row.find(name); value != row.end())
        readValue(*value, field);
}

template <class T, std::size_t Size>
void readField(const Json& row, const std::string& name, std::array<T, Size>& fields) {
    for (std::size_t i = 0; i < Size; ++i)
        readField(row, fmt::format("{}{:02}", name, i + 1), fields[i]);
}

// A row's JSON keys are the names of its fields.
#define POMU_READ_FIELD(name) readField(json, #name, row.name);
#define POMU_ROW_FIELDS(Table, ...)                                                                          \
    void readRow(const Json& json, Table::Param& row) {                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(POMU_READ_FIELD, __VA_ARGS__))                              \
    }

POMU_ROW_FIELDS(ConfigMst, id, mstVer, initLoadCnt, camPos, camRot, camOrthoSize, camMoveRangeX,
                camMoveRangeY, camZoomMoveRangeX, camZoomMoveRangeY, camZoomOrthoSize, camZoomAccel,
                camMoveDiffRatio, charaNameMaxLength, goodsGradeUpTxt1, goodsGradeUpTxt2,
                charaBookAssetBundleName, charaBookAssetPath, viewerCamZoomOutPos, viewerCamZoomInPos)
POMU_ROW_FIELDS(MessageMst, id, description, memo)
POMU_ROW_FIELDS(CharaMst, id, name, assetBundleName, path, iconAssetBundleName, iconPath, description1,
                description2, description3, skill, value, propCnt, propId, memo)
POMU_ROW_FIELDS(PropMst, id, name, assetBundleName, path, iconAssetBundleName, iconPath, description, memo)
POMU_ROW_FIELDS(DomeMst, id, name, assetBundleName, path, iconAssetBundleName, iconPath,
                treasureBoxAssetBundleName, treasureBoxPath, propPosCnt, prop, food01, foodShipOfs, footprint,
                treasureBoxPos, description, memo)
POMU_ROW_FIELDS(FoodMst, id, colorNo, amountZero, amountSmall, amountRegular, amountLarge,
                shipAssetBundleName, shipPath, memo)
POMU_ROW_FIELDS(MotionMst, id, propId, propMotionId, charaId01, charaMotionId01, charaId02, charaMotionId02)
POMU_ROW_FIELDS(FootPrintMst, id, assetBundleName, path, memo)
POMU_ROW_FIELDS(BgMst, id, assetBundleName, path, description, memo)
POMU_ROW_FIELDS(TipsMst, id, name, tips, memo)
POMU_ROW_FIELDS(PropExpMst, level, exp)

// Counts that the game goes on to index or allocate by.
void checkRow(const auto& /*row*/) {}

void checkRow(const CharaMst::Param& row) {
    require(row.propCnt >= 0 && row.propCnt <= std::ssize(row.propId), "propCnt is out of range");
}

void checkRow(const DomeMst::Param& row) {
    require(row.propPosCnt >= 0 && row.propPosCnt <= std::ssize(row.prop), "propPosCnt is out of range");
}

void checkRow(const PropExpMst::Param& row) {
    require(row.exp >= 0 && row.exp <= kMostExp, "exp is out of range");
}

template <class Table>
void readTable(const Json& tables, const char* name, Table& table) {
    try {
        for (const Json& row : tables.at(name).at("param").get_ref<const Json::array_t&>()) {
            readRow(row, table.param.emplace_back());
            checkRow(table.param.back());
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The master table \"{}\" is malformed: {}", name, error.what()));
    }
}

} // namespace

DataMst DataMst::fromJson(const Json& tables) {
    DataMst mst;
    readTable(tables, "config", mst.confMst);
    readTable(tables, "tips", mst.tipsMst);
    readTable(tables, "motion", mst.motionMst);
    readTable(tables, "chara", mst.charaMst);
    readTable(tables, "dome", mst.domeMst);
    readTable(tables, "bg", mst.bgMst);
    readTable(tables, "prop", mst.propMst);
    readTable(tables, "prop_exp", mst.propExpMst);
    readTable(tables, "footprint", mst.footPrintMst);
    readTable(tables, "food", mst.foodMst);
    readTable(tables, "message", mst.messageMst);
    if (mst.confMst.param.empty())
        throw std::runtime_error("The master table \"config\" has no row");
    return mst;
}
