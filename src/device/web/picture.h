#pragma once

#include "device/web/picture_budget.h"
#include "engine/render/bitmap.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Device {

/// A picture on a page: a PNG, a JPEG, an SVG or a GIF, which may be animated. Made on any thread.
class Picture {
public:
    /// The most pixels that a picture holds in all its frames, or in its copies at the sizes that it is shown
    /// at. The budget of its page may leave it fewer.
    static constexpr std::size_t kMostPixels = PictureBudget::kPixels;
    /// An animation is cut at the last frame that fits these and the budget.
    static constexpr std::size_t kMostFrames = 1000;
    /// Drawing one takes time with each curve, at every size that it is shown at.
    static constexpr std::size_t kMostSvgBytes = std::size_t{64} << 10;
    /// A copy at a size is at most this large, and stretched when it is shown larger.
    static constexpr std::size_t kMostShownPixels = std::size_t{1} << 22;

    /// Empty when the bytes are none of those, too large, or past what the budget leaves. What the picture
    /// takes from the budget is given back when it goes.
    explicit Picture(const std::string& bytes,
                     std::shared_ptr<PictureBudget> budget = std::make_shared<PictureBudget>());
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool empty() const { return _frames.empty(); }
    int width() const { return empty() ? 0 : _frames[0].bitmap.width(); }
    int height() const { return empty() ? 0 : _frames[0].bitmap.height(); }
    bool isAnimated() const { return _frames.size() > 1; }
    std::size_t frameCount() const { return _frames.size(); }

    /// Moves to the frame that is due so long after the start; true when that is another one.
    bool showAt(double seconds);
    /// The current frame at a size, or smaller in the same proportions when the budget or kMostShownPixels
    /// leaves no room for that; empty when it leaves none at all. Kept for the next time.
    const Engine::Bitmap& sized(int width, int height);

private:
    struct Frame {
        Engine::Bitmap bitmap;
        double end = 0; ///< Seconds from the start.
    };

    void readAnimation(const std::string& bytes);
    void readStill(const std::string& bytes);
    void readSvg(const std::string& bytes);
    /// Drops the copies at sizes, and gives back what they took.
    void forgetSizes();

    std::shared_ptr<PictureBudget> _budget;
    std::size_t _taken = 0; ///< Of the budget, by the frames and the copies.
    std::string _svg;
    std::vector<Frame> _frames;
    std::size_t _current = 0;
    std::map<std::tuple<std::size_t, int, int>, Engine::Bitmap> _sized;
    std::size_t _sizedPixels = 0;
};

} // namespace Device
