#pragma once

#include "data/master/data_mst.h"

namespace Kavo::Pomu::App {

/// PomuData's view of the master tables. Before `Init` the maps are empty; a later `Init` ends the life of
/// every row handed out.
class MasterData {
public:
    static void Init(const DataMst& mst);

    /// Null before `Init`.
    static const ConfigMst::Param* confMst();
    static const TipsMst& tipsMst();
    static const IdMap<MessageMst::Param>& messageDic();
    static const IdMap<MotionMst::Param>& motionDic();
    static const IdMap<CharaMst::Param>& charaDic();
    static const IdMap<PropMst::Param>& propDic();
    static const IdMap<DomeMst::Param>& domeDic();
    static const IdMap<FoodMst::Param>& foodDic();
    static const IdMap<FootPrintMst::Param>& footPrintDic();
    static const IdMap<BgMst::Param>& bgDic();

    /// The text of a message code; empty when it has no row.
    static std::string messageText(int code);
    /// Null for an unknown id.
    static const PropMst::Param* GetPropParam(int prop_id) { return propDic().find(prop_id); }
    /// Throws for an unknown id.
    static const DomeMst::Param& GetDomeParam(int dome_id);
    /// Level 0 for a total that is not on the curve.
    static PropExpInfo GetPropExpInfo(int exp);
};

} // namespace Kavo::Pomu::App
