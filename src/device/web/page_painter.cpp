/*
 * Paints a laid-out page by answering litehtml's callbacks with operations on a raster. draw()
 * sets the pass and starts litehtml's walk; the drawing callbacks run inside that call and reach
 * the raster, the gathered text and the animated areas through the pass. The font callbacks use no
 * pass, so they also work during layout. Boxes come in whole CSS pixels and are turned into screen
 * pixels just before they are drawn. Clips form a stack, so a push has to be matched by a pop.
 */
#include "device/web/page_painter.h"

#include <cmath>

namespace Device {
namespace {

constexpr int kLargestFont = 400;

Engine::Pixel pixelOf(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

Typeface& typefaceOf(litehtml::uint_ptr font) {
    return *reinterpret_cast<Typeface*>(
        font); // NOLINT(performance-no-int-to-ptr): litehtml's handles are integers.
}

// The second step is for points left of or above the tile, since % keeps the sign: -5 in a period
// of 100 gives -5, then 95. The period must not be zero.
int wrapped(int value, int period) {
    return (value % period + period) % period;
}

} // namespace

void PagePainter::draw(litehtml::document& document, const Area& part, Pass& pass) {
    // Glyphs reach a little beyond their boxes.
    constexpr int kMargin = 8;
    const litehtml::position clip(toCss(part.left) - kMargin, toCss(part.top) - kMargin,
                                  toCss(part.width()) + 2 * kMargin, toCss(part.height()) + 2 * kMargin);
    // The drawing callbacks use the pass unchecked, so it has to be set before litehtml starts to
    // draw.
    _pass = &pass;
    document.draw(0, 0, 0, &clip);
    _pass = nullptr;
}

// Clamped as a double, since a huge CSS length times the scale could overflow an int.
int PagePainter::toScreen(int cssPixels) const {
    return static_cast<int>(std::lround(std::clamp(cssPixels * double{_scale}, -1e8, 1e8)));
}

// Rounds up, so it is no exact inverse of toScreen: at scale 2, 101 becomes 51, which goes back to
// 102.
int PagePainter::toCss(int screenPixels) const {
    return static_cast<int>(std::ceil(static_cast<float>(screenPixels) / _scale));
}

// Converts edges rather than sizes, so boxes that touch still touch: at scale 1.5, 1 to 2 and 2 to
// 3 become 2 to 3 and 3 to 5.
Area PagePainter::areaOf(const litehtml::position& box) const {
    return {toScreen(box.left()), toScreen(box.top()), toScreen(box.right()), toScreen(box.bottom())};
}

// Only the horizontal radii count, each held to half the shorter side: 50 on a box of 40 by 20
// screen pixels becomes 10.
Shape PagePainter::shapeOf(const litehtml::position& box, const litehtml::border_radiuses& radii) const {
    const Area area = areaOf(box);
    const auto fit = [&](int radius) {
        return std::min(static_cast<float>(radius) * _scale,
                        static_cast<float>(std::min(area.width(), area.height())) / 2);
    };
    return {
        area,
        {fit(radii.top_left_x), fit(radii.top_right_x), fit(radii.bottom_right_x), fit(radii.bottom_left_x)}};
}

// The family and the slant are ignored. Metrics stay in CSS pixels, and the scale goes to the
// typeface alone. The handle owns the typeface until delete_font.
PagePainter::Handle PagePainter::create_font(const char*, int size, int weight, litehtml::font_style,
                                             unsigned decoration, litehtml::font_metrics* metrics) {
    size = std::clamp(size, 1, kLargestFont);
    metrics->ascent = static_cast<int>(std::lround(static_cast<float>(size) * Typeface::kAscent));
    metrics->descent = static_cast<int>(std::lround(static_cast<float>(size) * Typeface::kDescent));
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = size / 2;
    return reinterpret_cast<Handle>(
        new Typeface({.size = size,
                      .bold = weight >= 600,
                      .underlined = (decoration & litehtml::font_decoration_underline) != 0,
                      .struck = (decoration & litehtml::font_decoration_linethrough) != 0},
                     _scale));
}

void PagePainter::delete_font(Handle font) {
    delete &typefaceOf(font);
}

int PagePainter::text_width(const char* text, Handle font) {
    return typefaceOf(font).width(text);
}

void PagePainter::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                            const litehtml::position& box) {
    const Area area = areaOf(box);
    typefaceOf(font).draw(_pass->raster, text, area, pixelOf(color));
    // Text is gathered only from boxes that show in the raster, though glyphs of others may reach
    // into it.
    if (_pass->raster.visiblePartOf(area).empty())
        return;
    // A shift of more than half the height means a new line: at height 20, a bottom moved by 20
    // adds a space, one moved by 5 does not.
    if (!_pass->text.empty() && !_pass->text.ends_with(' ') &&
        std::abs(area.bottom - _pass->lastLineBottom) > area.height() / 2)
        _pass->text += ' ';
    _pass->text += text;
    _pass->lastLineBottom = area.bottom;
}

void PagePainter::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    const Area area = areaOf(marker.pos);
    Shape dot{area};
    if (marker.marker_type != litehtml::list_style_type_square)
        dot.radii.fill(static_cast<float>(area.width()) / 2);
    _pass->raster.fill(dot, pixelOf(marker.color));
}

void PagePainter::draw_background(Handle, const litehtml::background_paint& background) {
    // Beyond the 1e8 that toScreen can return, so the root's background covers the whole page and
    // not just its box.
    constexpr int kEndless = 1 << 28;
    const Shape shape = background.is_root ? Shape{{0, 0, kEndless, kEndless}}
                                           : shapeOf(background.border_box, background.border_radius);
    _pass->raster.pushClip({background.is_root ? shape.area : areaOf(background.clip_box)});
    _pass->raster.fill(shape, pixelOf(background.color));
    if (!background.image.empty())
        if (Picture* picture = pictureAt(background.image.c_str(), background.baseurl.c_str()))
            drawPicture(*picture, background, shape);
    _pass->raster.popClip();
}

void PagePainter::drawPicture(Picture& picture, const litehtml::background_paint& background,
                              const Shape& shape) {
    const Area tile = areaOf({background.position_x, background.position_y, background.image_size.width,
                              background.image_size.height});
    // An empty tile would make the lookup below divide by zero.
    if (picture.empty() || tile.empty() || std::max(tile.width(), tile.height()) > Engine::Bitmap::kMaxSide)
        return;
    Area covered = shape.area;
    if (background.repeat == litehtml::background_repeat_no_repeat)
        covered = tile;
    else if (background.repeat == litehtml::background_repeat_repeat_x)
        covered = {covered.left, tile.top, covered.right, tile.bottom};
    else if (background.repeat == litehtml::background_repeat_repeat_y)
        covered = {tile.left, covered.top, tile.right, covered.bottom};
    // Noted before the copy is made, so the area is reported even if the budget has no room for
    // this frame.
    if (picture.isAnimated())
        _pass->animated.push_back(covered);

    // A copy smaller than the tile is stretched over it.
    const Engine::Bitmap& bitmap = picture.sized(tile.width(), tile.height());
    if (bitmap.empty())
        return;
    _pass->raster.pushClip({covered});
    _pass->raster.paint(shape, [&](int x, int y) {
        // With a tile of 100 at 10 and a bitmap 50 wide, x = 135 wraps to 25 and reads column 12.
        return bitmap.at(wrapped(x - tile.left, tile.width()) * bitmap.width() / tile.width(),
                         wrapped(y - tile.top, tile.height()) * bitmap.height() / tile.height());
    });
    _pass->raster.popClip();
}

void PagePainter::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box,
                               bool) {
    const std::array sides{&borders.left, &borders.top, &borders.right, &borders.bottom};
    std::array<int, 4> widths{};
    std::ranges::transform(sides, widths.begin(), [&](const litehtml::border* side) {
        // Relies on litehtml listing none and hidden before the visible styles. A thin border
        // keeps at least one pixel at small scales.
        return side->width > 0 && side->style > litehtml::border_style_hidden
                   ? std::max(1, toScreen(side->width))
                   : 0;
    });
    const int widest = std::ranges::max(widths);
    if (widest == 0)
        return;

    const Shape outer = shapeOf(box, borders.radius);
    const Area& edge = outer.area;
    Shape inner{
        {edge.left + widths[0], edge.top + widths[1], edge.right - widths[2], edge.bottom - widths[3]}};
    std::ranges::transform(outer.radii, inner.radii.begin(),
                           [&](float radius) { return std::max(radius - static_cast<float>(widest), 0.F); });

    _pass->raster.paint(outer, [&](int x, int y) -> Engine::Pixel {
        const float share = 1 - inner.coverage(x, y);
        if (share == 0)
            return {};
        // A pixel belongs to the side that it lies least deep in.
        const std::array depths{x - edge.left, y - edge.top, edge.right - 1 - x, edge.bottom - 1 - y};
        // Depth is measured as a share of the side's width, which slants the joint at corners. A
        // side without width gets infinity and is never chosen, so the dash below is not zero.
        const auto depthIn = [&](int side) {
            return widths[side] ? (depths[side] + .5) / widths[side] : HUGE_VAL;
        };
        const int side = std::ranges::min({0, 1, 2, 3}, {}, depthIn);

        const litehtml::border_style style = sides[side]->style;
        const int dash = widths[side] * (style == litehtml::border_style_dashed ? 3 : 1);
        const bool broken = style == litehtml::border_style_dashed || style == litehtml::border_style_dotted;
        // Gaps are counted along the side: down for left and right, across for top and bottom. A
        // dashed side 2 wide draws 6 pixels, then skips 6.
        const bool inGap = broken && depths[1 - side % 2] / dash % 2 == 1;
        return inGap ? Engine::Pixel{} : Raster::faded(pixelOf(sides[side]->color), share);
    });
}

void PagePainter::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool,
                           bool) {
    _pass->raster.pushClip(shapeOf(box, radii));
}

} // namespace Device
