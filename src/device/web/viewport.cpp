/*
 * Keeps a texture of the part of a page in view, and paints only the rows that scrolling uncovers
 * and the places where moving pictures were seen. A layout must succeed first. Painting a part
 * also notes its moving pictures, which later calls repaint when the page says that one has moved.
 */
#include "device/web/viewport.h"

namespace Device {

void Viewport::resize(int width, int height) {
    if (width == _width && height == _height)
        return;
    // Not laid out until the layout is over, so that one that throws leaves nothing to paint.
    _width = _height = 0;
    _painted = {};
    _animated.clear();
    _page->layOut(width, height);
    _width = width;
    _height = height;
    // The new layout may be shorter, so the old position is clamped again.
    scrollTo(_scroll);
}

float Viewport::maxScroll() const {
    // Rounding to CSS pixels can make a page that fits a pixel or two too long.
    constexpr int kSlack = 3;
    const int excess = _page->height() - _height;
    return excess > kSlack ? static_cast<float>(excess) : 0;
}

Area Viewport::view() const {
    const auto top = static_cast<int>(_scroll);
    return {0, top, _width, top + _height};
}

const Engine::Texture& Viewport::texture(double seconds) {
    if (!isLaidOut())
        return _texture;
    const bool moved = _page->animate(seconds);
    const Area now = view();
    if (now != _painted) {
        Area fresh = now;
        // Where the views overlap, only the gap is fresh. Scrolling a 600-row view from 100 to 150
        // paints rows 700 to 750 and pastes them at 550.
        if (!now.within(_painted).empty())
            (now.top > _painted.top ? fresh.top : fresh.bottom) =
                now.top > _painted.top ? _painted.bottom : _painted.top;
        Engine::Bitmap shifted = _texture.bitmap().cropped(0, now.top - _painted.top, _width, _height);
        shifted.paste(paint(fresh), 0, fresh.top - now.top);
        _texture.update(std::move(shifted));
        _painted = now;
    }
    if (moved)
        for (const Area& area : std::vector(_animated))
            if (const Area part = area.within(now); !part.empty())
                _texture.update(paint(part), part.left, part.top - now.top);
    return _texture;
}

Engine::Bitmap Viewport::paint(const Area& part) {
    Engine::Bitmap bitmap(part.width(), part.height(), _backdrop);
    Raster raster(bitmap, part);
    Page::Pass pass{raster};
    _page->paint(part, pass);
    for (const Area& area : pass.animated)
        if (std::ranges::find(_animated, area) == _animated.end())
            _animated.push_back(area);
    return bitmap;
}

std::string Viewport::text() {
    if (!isLaidOut())
        return "";
    // Without pixels the pass only gathers the text.
    Engine::Bitmap none;
    Raster raster(none, view());
    Page::Pass pass{raster};
    _page->paint(view(), pass);
    return pass.text;
}

} // namespace Device
