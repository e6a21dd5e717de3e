#pragma once

#include "engine/core/math.h"

#include <array>
#include <string>
#include <vector>

// The master tables. An array stands for numbered fields of the JSON form: `prop[0]` is "prop01".

/// Row 0 is the only one that counts.
struct ConfigMst {
    struct Param {
        int id = 0;
        std::string mstVer;
        int initLoadCnt = 0;
        Engine::Vec3 camPos{};
        Engine::Vec3 camRot{};
        float camOrthoSize = 0;
        float camMoveRangeX = 0;
        float camMoveRangeY = 0;
        float camZoomMoveRangeX = 0;
        float camZoomMoveRangeY = 0;
        float camZoomOrthoSize = 0;
        float camZoomAccel = 0;
        float camMoveDiffRatio = 0;
        int charaNameMaxLength = 0;
        std::string goodsGradeUpTxt1;
        std::string goodsGradeUpTxt2;
        std::string charaBookAssetBundleName;
        std::string charaBookAssetPath;
        Engine::Vec3 viewerCamZoomOutPos{};
        Engine::Vec3 viewerCamZoomInPos{};
    };
    std::vector<Param> param;
};

/// The texts shown to the player, by message code.
struct MessageMst {
    struct Param {
        int id = 0;
        std::string description;
        std::string memo;
    };
    std::vector<Param> param;
};

/// The creatures.
struct CharaMst {
    struct Param {
        int id = 0;
        std::string name;
        std::string assetBundleName;
        std::string path;
        std::string iconAssetBundleName;
        std::string iconPath;
        std::string description1;
        std::string description2;
        std::string description3;
        std::string skill;
        std::string value;
        int propCnt = 0;
        std::array<int, 9> propId{};
        std::string memo;
    };
    std::vector<Param> param;
};

/// The goods.
struct PropMst {
    struct Param {
        int id = 0;
        std::string name;
        std::string assetBundleName;
        std::string path;
        std::string iconAssetBundleName;
        std::string iconPath;
        std::string description;
        std::string memo;
    };
    std::vector<Param> param;
};

/// The domes, and where things stand in them.
struct DomeMst {
    struct Param {
        int id = 0;
        std::string name;
        std::string assetBundleName;
        std::string path;
        std::string iconAssetBundleName;
        std::string iconPath;
        std::string treasureBoxAssetBundleName;
        std::string treasureBoxPath;
        int propPosCnt = 0;
        std::array<Engine::Vec3, 8> prop{};
        Engine::Vec3 food01{};
        Engine::Vec3 foodShipOfs{};
        std::array<Engine::Vec3, 15> footprint{};
        Engine::Vec3 treasureBoxPos{};
        std::string description;
        std::string memo;
    };
    std::vector<Param> param;
};

/// The kinds of food; the amounts are the thresholds between its pictures.
struct FoodMst {
    struct Param {
        int id = 0;
        int colorNo = 0;
        int amountZero = 0;
        int amountSmall = 0;
        int amountRegular = 0;
        int amountLarge = 0;
        std::string shipAssetBundleName;
        std::string shipPath;
        std::string memo;
    };
    std::vector<Param> param;
};

/// What stands on a goods position: the goods and up to two creatures, with their motions.
struct MotionMst {
    struct Param {
        int id = 0;
        int propId = 0;
        int propMotionId = 0;
        int charaId01 = 0;
        int charaMotionId01 = 0;
        int charaId02 = 0;
        int charaMotionId02 = 0;
    };
    std::vector<Param> param;
};

/// The footprint models.
struct FootPrintMst {
    struct Param {
        int id = 0;
        std::string assetBundleName;
        std::string path;
        std::string memo;
    };
    std::vector<Param> param;
};

/// The background models.
struct BgMst {
    struct Param {
        int id = 0;
        std::string assetBundleName;
        std::string path;
        std::string description;
        std::string memo;
    };
    std::vector<Param> param;
};

/// The tips shown while a scene changes.
struct TipsMst {
    struct Param {
        int id = 0;
        std::string name;
        std::string tips;
        std::string memo;
    };
    std::vector<Param> param;
};

/// The total experience at which goods reach each level.
struct PropExpMst {
    struct Param {
        int level = 0;
        int exp = 0;
    };
    std::vector<Param> param;
};
