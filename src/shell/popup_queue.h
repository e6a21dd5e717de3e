#pragma once

#include "common/ui/popup.h"

#include <list>

namespace Kavo::Pomu::App {

/// Gives a shared popup to one routine at a time, in the order in which they asked.
class PopupQueue {
public:
    /// A routine's place in the queue, held as one of its locals. If the routine is ended while its question
    /// is still open, the question is withdrawn.
    class Turn : public Engine::Lifetime {
    public:
        Turn(PopupQueue& queue, Engine::Handle<Kavo::Common::UI::UiPopupCpn> popup);
        Turn(const Turn&) = delete;
        ~Turn();

        /// Waits until everyone before has finished.
        Engine::Routine come();

    private:
        std::shared_ptr<std::list<const Turn*>> _turns;
        Engine::Handle<Kavo::Common::UI::UiPopupCpn> _popup;
        bool _hasCome = false;
    };

private:
    std::shared_ptr<std::list<const Turn*>> _turns = std::make_shared<std::list<const Turn*>>();
};

} // namespace Kavo::Pomu::App
