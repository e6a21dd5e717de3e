/*
 * Hands out glyphs as rectangles on shared textures, rendering each one only the first time it is
 * asked for. A lookup packs weight, character, size, outline and phase into one key; a miss
 * renders the picture and copies it into the last page, row by row. Glyphs point into those pages,
 * so both are dropped together.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <utility>

namespace Engine::Ui {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMaxPages = 6;
constexpr float kMaxOutline = 40;
/// Clear pixels around each glyph, which its edge fades into when it is scaled or turned.
constexpr int kMargin = 1;

/// Sizes closer than the font can tell apart share their glyphs.
std::uint64_t steps(float pixels) {
    return static_cast<std::uint64_t>(std::lround(pixels * Font::kPhases));
}

} // namespace

GlyphAtlas& GlyphAtlas::instance() {
    // Never destroyed: its textures must not be released after the drawing context at exit.
    static GlyphAtlas& atlas = *new GlyphAtlas;
    return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(FontWeight weight, char32_t character, float size, float outline,
                                           int phase) {
    outline = std::min(outline, kMaxOutline);
    // Each part has its own bits: the character the low 24, size 16, outline 12, phase 4 and
    // weight the rest. The outline is capped first, so wider ones share an entry and stay within
    // their bits.
    const std::uint64_t key = character | steps(size) << 24 | steps(outline) << 40 |
                              static_cast<std::uint64_t>(phase) << 52 |
                              static_cast<std::uint64_t>(weight) << 56;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew)
        entry->second = store(Font::of(weight).render(character, size, outline, phase));
    return entry->second;
}

void GlyphAtlas::trim() {
    if (_pages.size() > kMaxPages)
        *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphPicture& picture) {
    if (picture.coverage.empty())
        return {};
    Bitmap cell(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    auto ink = picture.coverage.begin();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            cell.at(x + kMargin, y + kMargin) = {255, 255, 255, *ink++};

    // A cell too wide for the rest of the shelf starts a new one, as far down as the tallest cell
    // on the old shelf reached.
    if (_cursor.x + cell.width() > kPageSide)
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _cursor.y + cell.height() > kPageSide) {
        _pages.push_back(Texture::create(Bitmap(kPageSide, kPageSide)));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _pages.back()->update(cell, _cursor.x, _cursor.y);

    const Vec2 size(cell.width(), cell.height());
    const Vec2 onPage(_cursor.x, kPageSide - _cursor.y - cell.height());
    // The lower left corner, margin included: with top 10 and height 12 it lies at -3, and the
    // cell's 14 rows reach up to 11.
    const Vec2 fromPen(picture.left - kMargin, picture.top - picture.height - kMargin);
    _cursor.x += cell.width();
    _shelfHeight = std::max(_shelfHeight, cell.height());
    return {_pages.back().get(), Rect::between(onPage / float{kPageSide}, (onPage + size) / float{kPageSide}),
            Rect::between(fromPen, fromPen + size)};
}

} // namespace Engine::Ui
