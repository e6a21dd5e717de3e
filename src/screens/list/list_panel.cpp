/*
 * Joins a popup's motion to a scrolling list: the rows are filled in before the popup moves, and
 * the scroller is enabled only once it has opened.
 */
#include "screens/list/list_panel.h"

namespace Kavo::Pomu::App::Common::Cpnt {

using namespace Engine;

void UiListPanelCpn::onCreate() {
    _popupCpn = object().require<Kavo::Common::UI::UiPopupCpn>();
}

void UiListPanelCpn::Setup() {
    if (object().activeSelf())
        return;
    object().setActive(true);
    object().setActive(false);
}

Routine UiListPanelCpn::OpenEnum(Rows rows) {
    // Must be read before setActive(true), after which activeSelf() would no longer tell whether
    // the list had been open.
    const bool wasOpen = object().activeSelf() && _popupCpn->isOpen();
    object().setActive(true);
    _scroller->setEnabled(false);
    _scroller->Init(rows); // Builds the views only the first time.
    UpdateList(std::move(rows));
    if (!wasOpen)
        co_await _popupCpn->OpenEnum();
    _scroller->setEnabled(true);
}

Routine UiListPanelCpn::CloseEnum() {
    _scroller->setEnabled(false);
    co_await _popupCpn->CloseEnum();
}

void UiListPanelCpn::UpdateList(Rows rows) {
    _scroller->UpdateAllItems(std::move(rows));
}

} // namespace Kavo::Pomu::App::Common::Cpnt
