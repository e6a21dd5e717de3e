#pragma once

#include "engine/render/bitmap.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Device {

/// A picture on a page: a PNG, a JPEG, an SVG or a GIF, which may be animated.
class Picture {
public:
    /// Empty when the bytes are none of those.
    explicit Picture(const std::string& bytes);

    bool empty() const { return _frames.empty(); }
    int width() const { return empty() ? 0 : _frames[0].bitmap.width(); }
    int height() const { return empty() ? 0 : _frames[0].bitmap.height(); }
    bool isAnimated() const { return _frames.size() > 1; }

    /// Moves to the frame that is due so long after the start; true when that is another one.
    bool showAt(double seconds);
    /// The current frame at a size, which is kept for the next time.
    const Engine::Bitmap& sized(int width, int height);

private:
    struct Frame {
        Engine::Bitmap bitmap;
        double end = 0; ///< Seconds from the start.
    };

    void readAnimation(const std::string& bytes);

    std::string _svg;
    std::vector<Frame> _frames;
    std::size_t _current = 0;
    std::map<std::tuple<std::size_t, int, int>, Engine::Bitmap> _sized;
};

} // namespace Device
