#pragma once

#include "engine/render/bitmap.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Device {

/// A picture on a page: a PNG, a JPEG, an SVG or a GIF, which may be animated. Made on any thread.
class Picture {
public:
    /// The most pixels that a picture holds in all its frames, and again in its copies at the sizes that it
    /// is shown at. A still picture that is larger is refused before it is unpacked; an animation is cut at
    /// the last frame that fits.
    static constexpr std::size_t kMostPixels = std::size_t{1} << 24;

    /// Empty when the bytes are none of those, or too large.
    explicit Picture(const std::string& bytes);

    bool empty() const { return _frames.empty(); }
    int width() const { return empty() ? 0 : _frames[0].bitmap.width(); }
    int height() const { return empty() ? 0 : _frames[0].bitmap.height(); }
    bool isAnimated() const { return _frames.size() > 1; }
    std::size_t frameCount() const { return _frames.size(); }

    /// Moves to the frame that is due so long after the start; true when that is another one.
    bool showAt(double seconds);
    /// The current frame at a size, which is kept for the next time while the copies fit kMostPixels.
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
    std::size_t _sizedPixels = 0;
};

} // namespace Device
