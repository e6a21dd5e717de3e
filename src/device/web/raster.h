#pragma once

#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Device {

/// Whole pixels, y down; `right` and `bottom` are just outside.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Area within(const Area& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const Area&) const = default;
};

/// An area with rounded corners.
struct Shape {
    Area area;
    std::array<float, 4> radii{}; ///< Top left, top right, bottom right, bottom left.

    /// How much of a pixel lies inside, from 0 to 1.
    float coverage(int x, int y) const;
    /// Whether a corner cuts into this row.
    bool isRoundedAt(int y) const;
};

/// Paints a part of a page into a bitmap of that part's size, in the page's coordinates. With an empty bitmap
/// it only keeps track of the clips.
class Raster {
public:
    Raster(Engine::Bitmap& target, Area part) : _target(target), _part(part), _clips{{part}} {}

    void pushClip(const Shape& shape) { _clips.push_back(shape); }
    /// Never the part itself, whatever the page asks.
    void popClip() {
        if (_clips.size() > 1)
            _clips.pop_back();
    }
    /// What the clips leave of an area.
    Area visiblePartOf(Area area) const;

    /// Lays `colorAt(x, y)` over every pixel of the shape.
    template <class ColorAt>
    void paint(const Shape& shape, ColorAt colorAt) {
        if (_target.empty())
            return;
        pushClip(shape);
        const Area area = visiblePartOf(shape.area);
        for (int y = area.top; y < area.bottom; ++y) {
            const bool rounded =
                std::ranges::any_of(_clips, [y](const Shape& clip) { return clip.isRoundedAt(y); });
            for (int x = area.left; x < area.right; ++x) {
                Engine::Pixel color = colorAt(x, y);
                if (rounded)
                    color = faded(color, coverage(x, y));
                if (color.a == 255)
                    _target.at(x - _part.left, y - _part.top) = color;
                else if (color.a != 0)
                    blend(_target.at(x - _part.left, y - _part.top), color);
            }
        }
        popClip();
    }

    void fill(const Shape& shape, Engine::Pixel color);

    static Engine::Pixel faded(Engine::Pixel color, float share) {
        color.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * share + .5F);
        return color;
    }

private:
    float coverage(int x, int y) const;
    static void blend(Engine::Pixel& under, Engine::Pixel over);

    Engine::Bitmap& _target;
    Area _part;
    std::vector<Shape> _clips;
};

} // namespace Device
