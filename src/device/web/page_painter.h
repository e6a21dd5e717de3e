#pragma once

#include "device/web/picture.h"
#include "device/web/raster.h"
#include "device/web/typeface.h"

#include <litehtml/litehtml.h>

namespace Device {

/// The half of litehtml's container that has to do with fonts and drawing. The handle that litehtml passes
/// along while drawing is not used: drawing goes to the pass under way.
class PagePainter : public litehtml::document_container {
public:
    /// One walk over the page, and what it met.
    struct Pass {
        Raster& raster;
        std::string text;           ///< What lies in the raster's part, its lines joined by spaces.
        std::vector<Area> animated; ///< Where pictures move.
        int lastLineBottom = 0;
    };

    /// `scale` is screen pixels to a CSS pixel.
    explicit PagePainter(float scale) : _scale(scale) {}

    void draw(litehtml::document& document, const Area& part, Pass& pass);

    int toScreen(int cssPixels) const;
    int toCss(int screenPixels) const;

protected:
    ~PagePainter() = default;

    /// Null while the picture has not arrived.
    virtual Picture* pictureAt(const char* source, const char* base) = 0;

private:
    using Handle = litehtml::uint_ptr;

    Area areaOf(const litehtml::position& box) const;
    Shape shapeOf(const litehtml::position& box, const litehtml::border_radiuses& radii) const;
    void drawPicture(Picture& picture, const litehtml::background_paint& background, const Shape& shape);

    Handle create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    void delete_font(Handle font) override;
    int text_width(const char* text, Handle font) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "M PLUS 2"; }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override { _pass->raster.popClip(); }

    float _scale;
    Pass* _pass = nullptr;
};

} // namespace Device
