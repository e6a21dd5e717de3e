#include "screens/friends/friend_icon_cpn.h"

#include "data/pomu_data.h"
#include "engine/assets/resources.h"
#include "shell/pomu_utils.h"

namespace Kavo::Pomu::App::Common::Cpnt {

using namespace Engine;

void FriendIconCpn::Setup(const FriendListItemData& row) {
    showFrame(row.foodAssetId);
    if (row.iconUrl == _lastIconUrl && (_hasLoadFinished || _load.running()))
        return;
    _load.stop();
    _lastIconUrl = row.iconUrl;
    Resources::releaseUnused();
    _load = start(load());
}

void FriendIconCpn::showFrame(int foodId) {
    const FoodMst::Param* food = PomuData::foodDic().find(foodId);
    const int shown = food && food->colorNo < std::ssize(_imgFoodFrames) ? food->colorNo : 0;
    for (int colorNo = 0; const Handle<SceneObject>& frame : _imgFoodFrames)
        frame->setActive(colorNo++ == shown);
}

Routine FriendIconCpn::load() {
    _hasLoadFinished = false;
    co_await PomuUtils::LoadImg(_lastIconUrl, _imgIcon, {}, {this, &FriendIconCpn::isWanted});
    _hasLoadFinished = true;
}

} // namespace Kavo::Pomu::App::Common::Cpnt
