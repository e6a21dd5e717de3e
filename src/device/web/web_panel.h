#pragma once

#include "device/web/viewport.h"
#include "device/web/web_view.h"
#include "engine/ui/element.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"

namespace Device {

/// The side of a WebView that is on the screen: it loads pages, shows them in its box and follows the finger.
/// Painting waits until a frame is really drawn.
class WebPanel : public Engine::Ui::Element,
                 public Engine::Ui::Readable,
                 public Engine::Ui::ClickListener,
                 public Engine::Ui::DragListener,
                 public Engine::Ui::WheelListener {
public:
    explicit WebPanel(WebView& owner) : _owner(owner) {}
    WebPanel(const WebPanel&) = delete;
    WebPanel& operator=(const WebPanel&) = delete;
    ~WebPanel() override;

    /// Without `html` the page is fetched from the address.
    void load(std::string address, std::optional<std::string> html = {});

    std::string readableText() override;
    bool catches(Engine::Vec2 /*point*/) const override { return visible; }
    void draw(Engine::Ui::Brush& brush) override;

    void onUpdate() override;
    void onPointerClick(const Engine::Ui::PointerEvent& event) override;
    void onBeginDrag(const Engine::Ui::PointerEvent& event) override;
    void onDrag(const Engine::Ui::PointerEvent& event) override;
    void onEndDrag(const Engine::Ui::PointerEvent& /*event*/) override { _dragging = false; }
    void onScroll(const Engine::Ui::PointerEvent& event) override;

    WebView::Options options;
    bool visible = false;

private:
    Engine::Routine loadPage(std::string address, std::optional<std::string> html);
    /// Throws whatever the page throws while it is read and laid out.
    Engine::Routine showPage(std::string html, std::string base, std::string fragment);
    /// The box's size in the viewport's pixels, if it has one.
    std::optional<glm::ivec2> viewSize() const;
    /// The viewport at the box's present size; null while there is nothing to show.
    Viewport* fitted();
    /// The page that was shown goes, and the controller hears of it.
    void fail(const std::exception& error);
    /// A screen point in the viewport's pixels, y down.
    Engine::Vec2 toView(Engine::Vec2 screenPoint) const;

    Engine::Handle<WebView> _owner;
    std::unique_ptr<Viewport> _viewport;
    float _scale = 1; ///< The viewport's pixels to a design unit.
    double _shownAt = 0;
    bool _dragging = false;
    float _grabbedRow = 0; ///< The page's row under the finger.
    float _lastScroll = 0;
    float _speed = 0; ///< Rows a second.
};

} // namespace Device
