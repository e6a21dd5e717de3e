#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

#include <unordered_map>

namespace Engine::Ui {

/// Keeps the glyphs that have been drawn, each rendered for its size on the screen, on a few shared textures.
class GlyphAtlas {
public:
    /// Larger text is drawn enlarged from this size.
    static constexpr float kMaxSize = 160;

    struct Glyph {
        /// Null for a character without ink.
        const Texture* texture = nullptr;
        Rect uv;
        /// In pixels from the pen, y up.
        Rect area;
    };

    static GlyphAtlas& instance();

    /// As Font::render. Valid until the next trim.
    const Glyph& glyph(FontWeight weight, char32_t character, float size, float outline, int phase);
    /// Starts afresh if it has grown large. Call it before a painter draws, never while it does.
    void trim();

private:
    Glyph store(const GlyphPicture& picture);

    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<TexturePtr> _pages;
    /// The next free place on the last page, and the height of the shelf that it is on.
    glm::ivec2 _cursor{0, 0};
    int _shelfHeight = 0;
};

} // namespace Engine::Ui
