#include "device/web/picture.h"

#include "engine/core/files.h"
#include "engine/render/gif_layout.h"

#include <SDL_image.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace Device {
namespace {

using Engine::asBytes;

/// Unpacking a picture of so many pixels may take this many times as much at once: the decoder's surface,
/// its converted copy and the bitmap, and the decoder's own buffers for a progressive JPEG.
constexpr std::size_t kUnpackingCopies = 5;
/// What an animation holds beside its frames while it is unpacked: a converted copy and a frame of the
/// decoder's.
constexpr std::size_t kAnimationCopies = 4;
/// Each frame is a surface and a bitmap, however few its pixels.
constexpr std::size_t kLeastFramePixels = 64;

/// Pixels taken from a budget while it lives, but for those that are kept.
class Loan {
public:
    /// Nothing is taken when fewer are left.
    Loan(PictureBudget& budget, std::size_t pixels)
        : _budget(budget), _pixels(budget.take(pixels) ? pixels : 0) {}
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;
    ~Loan() { _budget.giveBack(_pixels); }

    bool isGranted() const { return _pixels > 0; }
    /// Not given back at the end. Returns them.
    std::size_t keep(std::size_t pixels) {
        _pixels -= pixels;
        return pixels;
    }

private:
    PictureBudget& _budget;
    std::size_t _pixels;
};

std::size_t areaOf(long width, long height) {
    return static_cast<std::size_t>(std::max(width, 0L)) * static_cast<std::size_t>(std::max(height, 0L));
}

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

Picture::Picture(const std::string& bytes, std::shared_ptr<PictureBudget> budget)
    : _budget(std::move(budget)) {
    if (bytes.starts_with("GIF"))
        readAnimation(bytes);
    if (empty())
        readStill(bytes);
    if (empty() && !bytes.starts_with("GIF"))
        readSvg(bytes);
}

Picture::~Picture() {
    _budget->giveBack(_taken);
}

void Picture::readStill(const std::string& bytes) {
    const glm::ivec2 size = Engine::Bitmap::sizeOf(asBytes(bytes));
    const std::size_t pixels = areaOf(size.x, size.y);
    if (pixels == 0 || pixels > kMostPixels)
        return;
    Loan unpacking(*_budget, kUnpackingCopies * pixels);
    if (!unpacking.isGranted())
        return;
    if (std::optional<Engine::Bitmap> still = Engine::Bitmap::decode(asBytes(bytes), pixels);
        still && !still->empty()) {
        _frames.push_back({std::move(*still)});
        _taken += unpacking.keep(pixels);
    }
}

void Picture::readSvg(const std::string& bytes) {
    const glm::vec2 size = glm::round(Engine::Bitmap::svgSize(asBytes(bytes)));
    if (bytes.size() > kMostSvgBytes || !(size.x * size.y <= static_cast<float>(kMostPixels)))
        return;
    const std::size_t pixels = areaOf(static_cast<long>(size.x), static_cast<long>(size.y));
    Loan unpacking(*_budget, kUnpackingCopies * pixels);
    if (pixels == 0 || !unpacking.isGranted())
        return;
    if (std::optional<Engine::Bitmap> still = Engine::Bitmap::fromSvg(asBytes(bytes));
        still && !still->empty()) {
        _svg = bytes;
        _frames.push_back({std::move(*still)});
        _taken += unpacking.keep(pixels);
    }
}

void Picture::readAnimation(const std::string& bytes) {
    const Engine::GifLayout layout = Engine::readGifLayout(asBytes(bytes), kMostFrames);
    const std::size_t frame = std::max(layout.mostPixelsOfAFrame(), kLeastFramePixels);
    // As many frames as fit, taken at once, since other pictures of the page take from the budget too.
    std::size_t kept = 0;
    std::optional<Loan> unpacking;
    while (!unpacking || !unpacking->isGranted()) {
        const std::size_t room = _budget->left() / frame;
        kept = std::min({layout.frames.size(), kMostPixels / frame,
                         room > kAnimationCopies ? room - kAnimationCopies : 0});
        if (!layout.sound || kept < 2)
            return;
        unpacking.emplace(*_budget, (kept + kAnimationCopies) * frame);
    }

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
    for (const SDL_Surface* each : unpacked) {
        pixels += std::max(areaOf(each->w, each->h), kLeastFramePixels);
        if (std::max(each->w, each->h) > Engine::Bitmap::kMaxSide || pixels > kept * frame)
            return;
    }
    double end = 0;
    for (int i = 0; i < animation->count; ++i) {
        // By custom a frame that asks for no time gets a tenth of a second.
        end += animation->delays[i] > 10 ? animation->delays[i] / 1000.0 : .1;
        _frames.push_back({bitmapOf(animation->frames[i]), end});
        SDL_FreeSurface(std::exchange(animation->frames[i], nullptr));
    }
    _taken += unpacking->keep(kept * frame);
}

bool Picture::showAt(double seconds) {
    if (!isAnimated())
        return false;
    const auto due =
        std::ranges::upper_bound(_frames, std::fmod(seconds, _frames.back().end), {}, &Frame::end);
    const std::size_t before = std::exchange(_current, due - _frames.begin());
    return _current != before;
}

void Picture::forgetSizes() {
    _sized.clear();
    _budget->giveBack(_sizedPixels);
    _taken -= _sizedPixels;
    _sizedPixels = 0;
}

const Engine::Bitmap& Picture::sized(int width, int height) {
    static const Engine::Bitmap kNone;
    const std::tuple key{_current, width, height};
    if (const auto known = _sized.find(key); known != _sized.end())
        return known->second;
    // Each frame at each size would be kept otherwise.
    if (_sizedPixels + areaOf(width, height) > kMostPixels)
        forgetSizes();
    glm::dvec2 size(width, height);
    if (const double pixels = size.x * size.y; pixels > static_cast<double>(kMostShownPixels))
        size = glm::floor(size * std::sqrt(static_cast<double>(kMostShownPixels) / pixels));
    const auto pixelsAt = [](glm::dvec2 size) {
        return areaOf(static_cast<long>(size.x), static_cast<long>(size.y));
    };
    // An SVG is drawn anew, at no more pixels than the copy, before it is scaled.
    const std::size_t copies = _svg.empty() ? 1 : kUnpackingCopies;
    std::optional<Loan> drawing;
    const auto fits = [&] { return drawing.emplace(*_budget, copies * pixelsAt(size)).isGranted(); };
    if (!fits()) {
        forgetSizes();
        // Smaller in the same proportions until it fits.
        while (!fits() && pixelsAt(size) > 0)
            size = glm::floor(size * .75);
    }
    if (!drawing->isGranted())
        return kNone;

    const int shownWidth = static_cast<int>(size.x), shownHeight = static_cast<int>(size.y);
    const std::size_t pixels = pixelsAt(size);
    const float scale = std::min(
        std::max(static_cast<float>(shownWidth) / static_cast<float>(this->width()),
                 static_cast<float>(shownHeight) / static_cast<float>(this->height())),
        std::sqrt(static_cast<float>(pixels) / static_cast<float>(areaOf(this->width(), this->height()))));
    const auto drawn = _svg.empty() ? std::nullopt : Engine::Bitmap::fromSvg(asBytes(_svg), scale);
    Engine::Bitmap& copy = _sized[key] =
        (drawn ? *drawn : _frames[_current].bitmap).scaled(shownWidth, shownHeight);
    _sizedPixels += drawing->keep(pixels);
    _taken += pixels;
    return copy;
}

} // namespace Device
