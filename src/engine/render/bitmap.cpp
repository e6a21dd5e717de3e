/*
 * Creates, resamples, crops, flips and pastes pictures held as rows of pixels. New pictures get
 * their size checked in the sized constructor, before memory is taken. Scaling works out the
 * weights for columns and rows separately and combines them per pixel, while cropping is a paste
 * into a new clear picture.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/glm.hpp>
#include <stdexcept>

namespace Engine {
namespace {

struct Tap {
    int source;
    float weight;
};

/// For each new pixel along one axis, the old ones that make it up: a box when shrinking, else a tent.
std::vector<std::vector<Tap>> tapsFor(int from, int to) {
    // `step` is the number of old pixels per new one, and `reach` is half the width of the window
    // averaged, which is never narrower than one old pixel.
    const float step = static_cast<float>(from) / static_cast<float>(to);
    const float reach = std::max(step, 1.0F) / 2;
    std::vector<std::vector<Tap>> taps(to);
    for (int i = 0; i < to; ++i) {
        const float center = (static_cast<float>(i) + 0.5F) * step;
        for (float edge = std::floor(center - reach); edge < center + reach; edge += 1) {
            // The weight is the part of the old pixel inside the window, and the weights add up to
            // 1. From 4 to 2, new pixel 0 takes half each of 0 and 1. From 2 to 4, new pixel 1
            // covers 0.25 to 1.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1. Windows that
            // stick out past the border repeat the edge pixel.
            const float covered = std::min(edge + 1, center + reach) - std::max(edge, center - reach);
            taps[i].push_back({std::clamp(static_cast<int>(edge), 0, from - 1), covered / (2 * reach)});
        }
    }
    return taps;
}

std::uint8_t toByte(float value) {
    // Adding a half rounds to nearest for values that are not negative; the cap keeps 255.2 from
    // overflowing the byte.
    return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F));
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide)
        throw std::invalid_argument("A picture's size is out of range");
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::fromRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    Bitmap bitmap(width, height);
    if (rgba.size() != bitmap.pixels().size_bytes())
        throw std::invalid_argument("A picture's pixels do not match its size");
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!rgba.empty())
        std::memcpy(bitmap._pixels.data(), rgba.data(), rgba.size());
    return bitmap;
}

Bitmap Bitmap::scaled(int width, int height) const {
    Bitmap result(width, height);
    // Scaling an empty picture gives a clear one of the size asked for. The return also keeps
    // tapsFor from dividing by zero.
    if (empty() || result.empty())
        return result;
    const auto columns = tapsFor(_width, width);
    const auto rows = tapsFor(_height, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Weighted by alpha, or the colour of clear pixels would seep into the edges.
            glm::vec4 sum{0};
            for (const Tap& row : rows[y]) {
                for (const Tap& column : columns[x]) {
                    const Pixel p = at(column.source, row.source);
                    sum +=
                        glm::vec4(p.r, p.g, p.b, 1) * (row.weight * column.weight * static_cast<float>(p.a));
                }
            }
            // Dividing by the summed alpha undoes the weighting: opaque red and a clear pixel in
            // equal parts give full red with alpha 128. A sum of 0 would divide by zero, so such
            // pixels stay clear.
            if (sum.a > 0)
                result.at(x, y) = {toByte(sum.r / sum.a), toByte(sum.g / sum.a), toByte(sum.b / sum.a),
                                   toByte(sum.a)};
        }
    }
    return result;
}

Bitmap Bitmap::cropped(int left, int top, int width, int height) const {
    Bitmap result(width, height);
    // With `left` at 10, column 10 of this picture lands in column 0 of the result.
    result.paste(*this, -left, -top);
    return result;
}

Bitmap Bitmap::flipped() const {
    Bitmap result(_width, _height);
    // A picture may have a height but no width; `at` would then reach into an empty vector.
    for (int y = 0; y < _height && !empty(); ++y)
        std::copy_n(&at(0, y), _width, &result.at(0, _height - 1 - y));
    return result;
}

void Bitmap::paste(const Bitmap& source, int left, int top) {
    if (left >= _width || top >= _height)
        return;
    // The columns are clipped once for all rows. A source 10 wide pasted at -3 into a picture 5
    // wide gives first 0 and count 5, read from source column 3. A source wholly to the left gives
    // a count of 0 or less, which the loop condition catches.
    const int first = std::max(left, 0);
    const int count = std::min(left + source._width, _width) - first;
    for (int y = std::max(top, 0); count > 0 && y < std::min(top + source._height, _height); ++y)
        std::copy_n(&source.at(first - left, y - top), count, &at(first, y));
}

} // namespace Engine
