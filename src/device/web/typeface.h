#pragma once

#include "device/web/raster.h"
#include "engine/ui/text/font.h"

#include <map>
#include <string_view>

namespace Device {

/// The UI's font in one of a page's styles.
class Typeface {
public:
    static constexpr float kAscent = 1.06F; ///< In ems.
    static constexpr float kDescent = .3F;

    struct Style {
        int size; ///< CSS pixels to the em.
        bool bold;
        bool underlined;
        bool struck;
    };

    /// `scale` is screen pixels to a CSS pixel.
    Typeface(Style style, float scale);

    /// In CSS pixels.
    int width(std::string_view text) const;
    /// Draws text into the box that layout gave it.
    void draw(Raster& raster, std::string_view text, const Area& box, Engine::Pixel color);

private:
    Engine::Ui::Font& _font;
    Style _style;
    float _em; ///< In screen pixels.
    std::map<std::pair<char32_t, int>, Engine::Ui::GlyphPicture> _glyphs;
};

} // namespace Device
