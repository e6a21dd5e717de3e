#include "device/web/picture.h"

#include "engine/core/files.h"
#include "engine/render/gif_layout.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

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
    const Engine::GifLayout layout = Engine::readGifLayout(asBytes(bytes));
    const std::size_t kept =
        std::min(layout.frames.size(), kMostPixels / std::max<std::size_t>(layout.mostPixelsOfAFrame(), 1));
    if (!layout.sound || kept < 2)
        return;
    // What passes the cap is never unpacked, nor anything that was not read here.
    const std::vector<std::uint8_t> cut = layout.rewritten(asBytes(bytes), kept);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(cut.data(), static_cast<int>(cut.size())), SDL_RWclose);
    // By the GIF decoder alone: asked for a type, the library tries the others on what is no GIF to it.
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
        stream ? IMG_LoadGIFAnimation_RW(stream.get()) : nullptr, IMG_FreeAnimation);
    if (!animation || animation->count < 2)
        return;
    const std::span<SDL_Surface*> unpacked(animation->frames, static_cast<std::size_t>(animation->count));
    std::size_t pixels = 0;
    for (const SDL_Surface* frame : unpacked) {
        pixels += static_cast<std::size_t>(frame->w) * static_cast<std::size_t>(frame->h);
        if (std::max(frame->w, frame->h) > Engine::Bitmap::kMaxSide || pixels > kMostPixels)
            return;
    }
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
