#include "data/master/data_mst.h"

#include <map>

IdMap<PropExpInfo> DataMst::propExpTbl() const {
    std::map<int, int> expByLevel;
    for (const auto& row : propExpMst.param)
        expByLevel.try_emplace(row.level, row.exp);

    IdMap<PropExpInfo> table;
    if (expByLevel.size() < 2)
        return table;
    auto level = expByLevel.begin();
    for (auto next = std::next(level); next != expByLevel.end(); level = next++) {
        const auto span = static_cast<float>(next->second - level->second);
        for (int total = level->second; total < next->second; ++total)
            table.set(total, {level->first, static_cast<float>(total - level->second) / span});
    }
    table.set(level->second, {level->first, 1});
    return table;
}
