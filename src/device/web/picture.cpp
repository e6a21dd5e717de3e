#include "device/web/picture.h"

#include "engine/core/files.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Device {
namespace {

using Engine::asBytes;

Engine::Bitmap bitmapOf(SDL_Surface* surface) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        throw std::bad_alloc();
    return Engine::Bitmap::fromRgba(
        rgba->w, rgba->h,
        {static_cast<const std::uint8_t*>(rgba->pixels), std::size_t{4} * rgba->w * rgba->h});
}

/// Where each frame of a GIF ends, and the most pixels that one of them can unpack to.
struct GifFrames {
    std::vector<std::size_t> ends;
    std::size_t pixelsEach = 0;
};

/// Walks the blocks without unpacking them, up to the trailer or the first block that makes no sense.
GifFrames gifFrames(std::string_view gif) {
    const auto byte = [&](std::size_t at) -> std::size_t {
        return at < gif.size() ? static_cast<unsigned char>(gif[at]) : 0;
    };
    const auto word = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8; };
    const auto colourTable = [&](std::size_t flags) -> std::size_t {
        return (flags & 0x80) != 0 ? std::size_t{3} << ((flags & 7) + 1) : 0;
    };
    const auto afterSubBlocks = [&](std::size_t at) {
        while (at < gif.size() && byte(at) != 0)
            at += 1 + byte(at);
        return at + 1;
    };
    // A decoder may unpack each frame on a canvas of the screen's size, or of the frame's own.
    GifFrames frames{.pixelsEach = word(6) * word(8)};
    for (std::size_t at = 13 + colourTable(byte(10)); at < gif.size();) {
        if (byte(at) == '!') {
            at = afterSubBlocks(at + 2);
        } else if (byte(at) == ',') {
            frames.pixelsEach = std::max(frames.pixelsEach, word(at + 5) * word(at + 7));
            at = afterSubBlocks(at + 11 + colourTable(byte(at + 9)));
            frames.ends.push_back(std::min(at, gif.size()));
        } else {
            break;
        }
    }
    return frames;
}

} // namespace

Picture::Picture(const std::string& bytes) {
    if (bytes.starts_with("GIF"))
        readAnimation(bytes);
    if (!empty())
        return;
    std::optional<Engine::Bitmap> still = Engine::Bitmap::decode(asBytes(bytes), kMostPixels);
    if (const glm::vec2 size = Engine::Bitmap::svgSize(asBytes(bytes));
        !still && size.x * size.y <= static_cast<float>(kMostPixels) &&
        (still = Engine::Bitmap::fromSvg(asBytes(bytes))))
        _svg = bytes;
    if (still && !still->empty())
        _frames.push_back({std::move(*still)});
}

void Picture::readAnimation(const std::string& bytes) {
    const GifFrames frames = gifFrames(bytes);
    const std::size_t kept =
        std::min(frames.ends.size(), kMostPixels / std::max<std::size_t>(frames.pixelsEach, 1));
    if (kept < 2)
        return;
    // What passes the cap is never unpacked: the file ends after the last frame that is kept.
    const std::string cut = kept == frames.ends.size() ? bytes : bytes.substr(0, frames.ends[kept - 1]) + ';';
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
        IMG_LoadAnimationTyped_RW(SDL_RWFromConstMem(cut.data(), static_cast<int>(cut.size())), 1, "GIF"),
        IMG_FreeAnimation);
    if (!animation || animation->count < 2 ||
        static_cast<std::size_t>(animation->w) * animation->h * animation->count > kMostPixels)
        return;
    double end = 0;
    for (int i = 0; i < animation->count; ++i) {
        // By custom a frame that asks for no time gets a tenth of a second.
        end += animation->delays[i] > 10 ? animation->delays[i] / 1000.0 : .1;
        _frames.push_back({bitmapOf(animation->frames[i]), end});
        SDL_FreeSurface(std::exchange(animation->frames[i], nullptr));
    }
}

bool Picture::showAt(double seconds) {
    if (!isAnimated())
        return false;
    const auto due =
        std::ranges::upper_bound(_frames, std::fmod(seconds, _frames.back().end), {}, &Frame::end);
    const std::size_t before = std::exchange(_current, due - _frames.begin());
    return _current != before;
}

const Engine::Bitmap& Picture::sized(int width, int height) {
    const std::tuple key{_current, width, height};
    if (const auto known = _sized.find(key); known != _sized.end())
        return known->second;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Each frame at each size would be kept otherwise.
    if (_sizedPixels + pixels > kMostPixels) {
        _sized.clear();
        _sizedPixels = 0;
    }
    _sizedPixels += pixels;
    const float scale = std::max(static_cast<float>(width) / static_cast<float>(this->width()),
                                 static_cast<float>(height) / static_cast<float>(this->height()));
    const auto drawn = _svg.empty() ? std::nullopt : Engine::Bitmap::fromSvg(asBytes(_svg), scale);
    return _sized[key] = (drawn ? *drawn : _frames[_current].bitmap).scaled(width, height);
}

} // namespace Device
