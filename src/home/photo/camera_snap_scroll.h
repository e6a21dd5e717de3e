#pragma once

#include "engine/ui/scroll_view.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// A chooser of pages side by side. The first movement of a drag turns the page, and the content glides
/// there. It starts on page 1.
class CameraSnapScroll : public Engine::Ui::ScrollView {
public:
    using OnChangeStart = Engine::Callback<void(int page)>;

    /// As a drag to that page would. Ignored while it is disabled.
    void turnTo(int page);

    void onBeginDrag(const Engine::Ui::PointerEvent& event) override;
    void onDrag(const Engine::Ui::PointerEvent& event) override;
    void onStart() override;
    void onUpdate() override;

    /// Told of each change of page.
    OnChangeStart OnStart;
    int hIndex = 1;
    int hPageNum = 2;
    float smoothness = 10;

private:
    float hPerPage() const { return 1.0F / static_cast<float>(hPageNum - 1); }
    Engine::Vec2 snapPosition() const;

    Engine::Vec2 targetPosition{0};
    /// A drag is under way, and has not yet changed the page.
    bool dragging = false;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
