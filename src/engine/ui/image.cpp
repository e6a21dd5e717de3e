/*
 * Turns a box and a sprite into textured rectangles for the brush. Each axis is cut on its own
 * into spans that pair a stretch of the box with a stretch of the texture, and the columns are
 * then cut at the fill share. The draw loop crosses columns with rows, so three spans each way
 * give nine pieces. Hit tests repeat the aspect fitting of the drawing, so that fingers meet the
 * picture where it is seen.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

namespace Engine::Ui {
namespace {

// Per axis; with the borders that is at most 66 by 66 pieces.
constexpr float kMaxTiles = 64;

/// A stretch of one axis of the box, and the stretch of the texture that is shown there.
struct Span {
    float from, to;
    float uvFrom, uvTo;
    bool isMiddle = false;
};
using Spans = std::vector<Span>;

Span whole(const Rect& area, const Rect& uv, int axis) {
    return {area.min()[axis], area.max()[axis], uv.min()[axis], uv.max()[axis]};
}

/// Cuts `span` into its two borders and the middle, or the middle's tiles. `natural` is the sprite's length.
Spans slice(const Span& span, float natural, float low, float high, float scale, bool tiled) {
    const float uvPerUnit = (span.uvTo - span.uvFrom) / natural;
    const Span middle{span.from + low * scale, span.to - high * scale, span.uvFrom + low * uvPerUnit,
                      span.uvTo - high * uvPerUnit};
    const float length = middle.to - middle.from;
    const float tile = (natural - low - high) * scale;
    // A middle 240 long with tiles of 100 gets 2 of 120. A sprite that is all border has no tile
    // length and gets one stretched middle.
    const auto tiles =
        static_cast<int>(tiled && tile > 0 ? std::clamp(std::round(length / tile), 1.F, kMaxTiles) : 1);
    const auto edge = [&](int index) {
        return glm::mix(middle.from, middle.to, static_cast<float>(index) / tiles);
    };

    Spans spans{{span.from, middle.from, span.uvFrom, middle.uvFrom}};
    for (int i = 0; i < tiles; ++i)
        spans.push_back({edge(i), edge(i + 1), middle.uvFrom, middle.uvTo, true});
    spans.push_back({middle.to, span.to, middle.uvTo, span.uvTo});
    return spans;
}

/// Drops what lies beyond `limit`.
void cutAt(Spans& spans, float limit) {
    // Relies on the spans being in rising order, so that only the last one left can cross the
    // limit. One from 0 to 100 cut at 25 keeps a quarter of its texture stretch too.
    std::erase_if(spans, [&](const Span& span) { return span.from >= limit; });
    if (spans.empty() || spans.back().to <= limit)
        return;
    Span& last = spans.back();
    last.uvTo = glm::mix(last.uvFrom, last.uvTo, (limit - last.from) / (last.to - last.from));
    last.to = limit;
}

Rect fitInside(const Rect& area, Vec2 size) {
    const Vec2 half = size * std::min(area.width / size.x, area.height / size.y) / 2.F;
    return Rect::between(area.center() - half, area.center() + half);
}

} // namespace

void Image::draw(Brush& brush) {
    Rect area = brush.placement().rect;
    if (color.a <= 0 || area.empty())
        return;
    if (!sprite) {
        area.width *= clamp01(fillAmount);
        brush.draw(area, color);
        return;
    }

    const Vec2 natural = sprite->size();
    if (mode == Mode::Plain && keepsAspect)
        area = fitInside(area, natural);
    Spans columns{whole(area, sprite->uv(), 0)};
    Spans rows{whole(area, sprite->uv(), 1)};
    if (mode != Mode::Plain) {
        const auto [left, bottom, right, top] = sprite->border;
        // Borders of 20 and 20 in a box 30 wide give 0.75, which caps the scale for both axes. The
        // lower bound avoids dividing by zero without borders.
        const Vec2 room = area.size() / glm::max(Vec2(left + right, bottom + top), Vec2(1e-3F));
        const float scale = std::min({sliceScale, room.x, room.y});
        columns = slice(columns[0], natural.x, left, right, scale, mode == Mode::Tiled);
        rows = slice(rows[0], natural.y, bottom, top, scale, mode == Mode::Tiled);
    }
    if (fillAmount < 1)
        cutAt(columns, area.x + area.width * fillAmount);

    for (const Span& y : rows)
        for (const Span& x : columns)
            if (drawsCenter || !x.isMiddle || !y.isMiddle)
                brush.draw(Rect::between({x.from, y.from}, {x.to, y.to}), color, sprite->texture.get(),
                           Rect::between({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}));
}

bool Image::catches(Vec2 point) const {
    if (!blocksPointer || hitAlpha <= 0 || !sprite || mode != Mode::Plain)
        return blocksPointer;
    if (keepsAspect) {
        const Rect area = box().rect();
        const Rect shown = fitInside(area, sprite->size());
        // From shares of the box to shares of the picture; a point on the empty margin lands
        // outside 0 to 1.
        point = (area.min() + point * area.size() - shown.min()) / shown.size();
    }
    return Rect{0, 0, 1, 1}.contains(point) && sprite->alphaAt(point) >= hitAlpha;
}

void RawImage::draw(Brush& brush) {
    brush.draw(brush.placement().rect, color, texture.get(), uv);
}

} // namespace Engine::Ui
