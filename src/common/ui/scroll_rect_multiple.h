#pragma once

#include "engine/ui/scroll_view.h"

namespace Kavo::Common::UI {

class ScrollRectSticker;

/// A scroll view for one axis inside another: a drag along the other axis goes to the outer view.
class ScrollRectMultiple : public Engine::Ui::ScrollView {
public:
    void onBeginDrag(const Engine::Ui::PointerEvent& event) override;
    void onEndDrag(const Engine::Ui::PointerEvent& event) override;
    void onDrag(const Engine::Ui::PointerEvent& event) override;
    void onScroll(const Engine::Ui::PointerEvent& event) override;

    void onCreate() override;

    /// The outer scroll view's object.
    Engine::Handle<Engine::SceneObject> _relayTarget;

private:
    void chooseReceiver(const Engine::Ui::PointerEvent& start, Engine::Vec2 position);

    Engine::Handle<Engine::Ui::ScrollView> _scrRect;
    Engine::Handle<ScrollRectSticker> _scrRectStk;
    /// The drag's start, held until its axis is known.
    std::optional<Engine::Ui::PointerEvent> _poolEv;
    /// This drag belongs to the outer view.
    bool _isThrow = false;
};

} // namespace Kavo::Common::UI
