/*
 * A Turn joins the list when it is built and leaves it when destroyed, so its owner awaits come
 * before opening the popup. The list is shared, so a Turn may outlive the queue.
 */
#include "shell/popup_queue.h"

namespace Kavo::Pomu::App {

PopupQueue::Turn::Turn(PopupQueue& queue, Engine::Handle<Kavo::Common::UI::UiPopupCpn> popup)
    : _turns(queue._turns), _popup(std::move(popup)) {
    _turns->push_back(this);
}

PopupQueue::Turn::~Turn() {
    _turns->remove(this);
    // A Turn that never came must not close the question of the one before it.
    if (_hasCome && _popup && _popup->object().activeInHierarchy() && !_popup->isHiding())
        _popup->ForceClose();
}

Engine::Routine PopupQueue::Turn::come() {
    // The popup can also be opened directly, past the queue.
    while (_turns->front() != this || _popup->isShowing() || _popup->isWaiting())
        co_await Engine::NextFrame{};
    _hasCome = true;
}

} // namespace Kavo::Pomu::App
