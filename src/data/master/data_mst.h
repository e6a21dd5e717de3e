#pragma once

#include "data/master/id_map.h"
#include "data/master/tables.h"
#include "engine/core/json.h"

/// A goods item's level, and its progress from 0 to 1 towards the next.
struct PropExpInfo {
    int level = 0;
    float exp_percent = 0;
};

/// The eleven master tables, as the asset "DataMst" delivers them.
struct DataMst {
    /// Reads {"config": {"param": [rows]}, "message": ...}; a field that a row leaves out is zero or empty.
    /// Throws std::runtime_error for a missing or malformed table.
    static DataMst fromJson(const Engine::Json& tables);

    ConfigMst confMst;
    TipsMst tipsMst;
    MotionMst motionMst;
    CharaMst charaMst;
    DomeMst domeMst;
    BgMst bgMst;
    PropMst propMst;
    PropExpMst propExpMst;
    FootPrintMst footPrintMst;
    FoodMst foodMst;
    MessageMst messageMst;

    // Each builds a new map. Rows with an id of 0 or less are left out; the last row of an id wins.
    IdMap<MotionMst::Param> motionDic() const { return byId(motionMst); }
    IdMap<CharaMst::Param> charaDic() const { return byId(charaMst); }
    IdMap<DomeMst::Param> domeDic() const { return byId(domeMst); }
    IdMap<BgMst::Param> bgDic() const { return byId(bgMst); }
    IdMap<PropMst::Param> propDic() const { return byId(propMst); }
    IdMap<FootPrintMst::Param> footPrintDic() const { return byId(footPrintMst); }
    IdMap<FoodMst::Param> foodDic() const { return byId(foodMst); }
    IdMap<MessageMst::Param> messageDic() const { return byId(messageMst); }

    /// An entry for every total of experience from 0 to the top level's.
    IdMap<PropExpInfo> propExpTbl() const;

private:
    template <class Table>
    static IdMap<typename Table::Param> byId(const Table& table) {
        IdMap<typename Table::Param> map;
        for (const auto& row : table.param)
            if (row.id > 0)
                map.set(row.id, row);
        return map;
    }
};
