#pragma once

#include "data/player/records.h"
#include "engine/ui/image.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// A friend's picture, framed in the colour of their food.
class FriendIconCpn : public Engine::Component {
public:
    /// Its object must be active. An address is fetched once, however often it is set up.
    void Setup(const FriendListItemData& row);

    /// By a food's colour number.
    std::vector<Engine::Handle<Engine::SceneObject>> _imgFoodFrames;
    Engine::Handle<Engine::Ui::Image> _imgIcon;

private:
    void showFrame(int foodId);
    Engine::Routine load();
    bool isWanted(const std::string& url) const { return url == _lastIconUrl; }

    std::string _lastIconUrl;
    Engine::Task _load;
    /// A load also ends unfinished, when the list closes or scrolls this row away.
    bool _hasLoadFinished = false;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
