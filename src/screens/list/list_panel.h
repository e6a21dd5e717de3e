#pragma once

#include "common/ui/infinite_scroll.h"
#include "common/ui/popup.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// A popup with a recycling list in it. It sits on the popup's object.
class UiListPanelCpn : public Engine::Component {
public:
    using Rows = Quilldeck::Scroller::Rows;

    /// Creates the popup's components without showing it.
    void Setup();
    /// Shows `rows` from the first frame of the opening motion, and ends with that motion. A list that is
    /// open already is only refreshed.
    Engine::Routine OpenEnum(Rows rows);
    Engine::Routine CloseEnum();
    /// Does nothing before the first opening.
    void UpdateList(Rows rows);

    void onCreate() override;

    Engine::Handle<Quilldeck::Scroller::InfiniteScroll> _scroller;

private:
    Engine::Handle<Kavo::Common::UI::UiPopupCpn> _popupCpn;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
