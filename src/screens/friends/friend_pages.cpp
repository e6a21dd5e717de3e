#include "screens/friends/friend_pages.h"

#include "data/pomu_data.h"
#include "data/request_template.h"
#include "screens/flow.h"

namespace Kavo::Pomu::App::Common::Ctrl {

Engine::Routine loadNextFriendPage(Engine::Action failed) {
    // The other list may be fetching this very page, which must not be added twice.
    co_await RequestTemplate::WaitLoadingApi();
    if (!PomuData::friendAdditionalLoadEnable())
        co_return;
    co_await withLightLoading(PomuData::CallFriendsList(PomuData::friendNextLoadPage()));
    if (PomuData::isApiError)
        failed();
}

} // namespace Kavo::Pomu::App::Common::Ctrl
