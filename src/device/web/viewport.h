#pragma once

#include "device/web/page.h"
#include "engine/render/texture.h"

namespace Device {

/// The part of a loaded page that is in view, as a texture. Only what has changed is painted again.
class Viewport {
public:
    Viewport(std::unique_ptr<Page> page, Engine::Pixel backdrop)
        : _page(std::move(page)), _backdrop(backdrop) {}

    const Page& page() const { return *_page; }
    /// Lays the page out again at a new size. What the page throws is passed on, and the viewport is then
    /// left not laid out, painting nothing, until a layout succeeds.
    void resize(int width, int height);
    bool isLaidOut() const { return _width > 0 && _height > 0; }

    /// The page's row at the top of the view.
    float scroll() const { return _scroll; }
    float maxScroll() const;
    /// Kept within the page.
    void scrollTo(float row) { _scroll = std::clamp(row, 0.F, maxScroll()); }
    /// To the element with this id or name, or else to the top.
    void scrollToFragment(const std::string& fragment) {
        scrollTo(static_cast<float>(_page->placeOf(fragment).value_or(0)));
    }

    /// Brings the texture up to date, with animated pictures as they are `seconds` after the load.
    const Engine::Texture& texture(double seconds);
    /// The text in view.
    std::string text();

private:
    Area view() const;
    Engine::Bitmap paint(const Area& part);

    std::unique_ptr<Page> _page;
    Engine::Pixel _backdrop;
    int _width = 0;
    int _height = 0;
    float _scroll = 0;
    Engine::Texture _texture{{}};
    Area _painted;               ///< The part of the page that the texture shows.
    std::vector<Area> _animated; ///< Where moving pictures have been seen.
};

} // namespace Device
