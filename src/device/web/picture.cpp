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

} // namespace

Picture::Picture(const std::string& bytes) {
    std::optional<Engine::Bitmap> first = Engine::Bitmap::decode(asBytes(bytes));
    if (first && bytes.starts_with("GIF"))
        readAnimation(bytes);
    if (!first && (first = Engine::Bitmap::fromSvg(asBytes(bytes))))
        _svg = bytes;
    if (empty() && first && !first->empty())
        _frames.push_back({std::move(*first)});
}

void Picture::readAnimation(const std::string& bytes) {
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
        IMG_LoadAnimationTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "GIF"),
        IMG_FreeAnimation);
    double end = 0;
    for (int i = 0; animation && i < animation->count; ++i) {
        // By custom a frame that asks for no time gets a tenth of a second.
        end += animation->delays[i] > 10 ? animation->delays[i] / 1000.0 : .1;
        _frames.push_back({bitmapOf(animation->frames[i]), end});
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
    Engine::Bitmap& sized = _sized[{_current, width, height}];
    if (sized.empty()) {
        const float scale = std::max(static_cast<float>(width) / static_cast<float>(this->width()),
                                     static_cast<float>(height) / static_cast<float>(this->height()));
        const auto drawn = _svg.empty() ? std::nullopt : Engine::Bitmap::fromSvg(asBytes(_svg), scale);
        sized = (drawn ? *drawn : _frames[_current].bitmap).scaled(width, height);
    }
    return sized;
}

} // namespace Device
