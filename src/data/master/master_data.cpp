#include "data/master/master_data.h"

#include "common/store/data.h"
#include "common/utils/debug.h"

namespace Kavo::Pomu::App {
namespace {

using Kavo::Common::Data;

template <class T>
const T& stored(const char* key) {
    static const T kEmpty;
    const T* table = Data::Get<T>(key);
    return table ? *table : kEmpty;
}

} // namespace

void MasterData::Init(const DataMst& mst) {
    Data::SetStatic("ConfMst", mst.confMst);
    Data::SetStatic("TipsMst", mst.tipsMst);
    Data::SetStatic("MotionDic", mst.motionDic());
    Data::SetStatic("CharaDic", mst.charaDic());
    Data::SetStatic("DomeDic", mst.domeDic());
    Data::SetStatic("PropDic", mst.propDic());
    Data::SetStatic("PropExpTbl", mst.propExpTbl());
    Data::SetStatic("FootPrintDic", mst.footPrintDic());
    Data::SetStatic("FoodDic", mst.foodDic());
    Data::SetStatic("BgDic", mst.bgDic());
    Data::SetStatic("MessageDic", mst.messageDic());
}

const ConfigMst::Param* MasterData::confMst() {
    const auto& rows = stored<ConfigMst>("ConfMst").param;
    return rows.empty() ? nullptr : &rows.front();
}

const TipsMst& MasterData::tipsMst() {
    return stored<TipsMst>("TipsMst");
}

const IdMap<MotionMst::Param>& MasterData::motionDic() {
    return stored<IdMap<MotionMst::Param>>("MotionDic");
}

const IdMap<CharaMst::Param>& MasterData::charaDic() {
    return stored<IdMap<CharaMst::Param>>("CharaDic");
}

const IdMap<DomeMst::Param>& MasterData::domeDic() {
    return stored<IdMap<DomeMst::Param>>("DomeDic");
}

const IdMap<PropMst::Param>& MasterData::propDic() {
    return stored<IdMap<PropMst::Param>>("PropDic");
}

const IdMap<FootPrintMst::Param>& MasterData::footPrintDic() {
    return stored<IdMap<FootPrintMst::Param>>("FootPrintDic");
}

const IdMap<FoodMst::Param>& MasterData::foodDic() {
    return stored<IdMap<FoodMst::Param>>("FoodDic");
}

const IdMap<BgMst::Param>& MasterData::bgDic() {
    return stored<IdMap<BgMst::Param>>("BgDic");
}

const IdMap<MessageMst::Param>& MasterData::messageDic() {
    return stored<IdMap<MessageMst::Param>>("MessageDic");
}

std::string MasterData::messageText(int code) {
    const auto* row = messageDic().find(code);
    return row ? row->description : "";
}

const DomeMst::Param& MasterData::GetDomeParam(int dome_id) {
    Debug::Log(std::to_string(dome_id));
    return domeDic().at(dome_id);
}

PropExpInfo MasterData::GetPropExpInfo(int exp) {
    const PropExpInfo* info = stored<IdMap<PropExpInfo>>("PropExpTbl").find(exp);
    return info ? *info : PropExpInfo{};
}

} // namespace Kavo::Pomu::App
