// Bitmap's file formats.
#include "engine/render/bitmap.h"
#include "engine/render/gif_layout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Image = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* image) { SDL_FreeSurface(image); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

constexpr std::size_t kMaxFileSize = 64 << 20;

struct Extent {
    long width = 0, height = 0;

    bool isAllowed(std::size_t mostPixels) const {
        return std::min(width, height) > 0 && std::max(width, height) <= Bitmap::kMaxSide &&
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= mostPixels;
    }
};

long bigEndian(Bytes bytes, std::size_t at, std::size_t length) {
    long value = 0;
    for (std::size_t i = at; i < at + length; ++i)
        value = value << 8 | (i < bytes.size() ? bytes[i] : 0);
    return value;
}

/// Each scan of a progressive JPEG is a pass over the whole picture, so a file of many small ones takes long
/// to unpack. The encoders' own scripts write about ten.
constexpr std::size_t kMostScans = 100;

/// At least as many as the decoder would find: every scan starts with these two bytes, which coded data never
/// holds, though a thumbnail or a comment may.
std::size_t scanMarkersIn(Bytes bytes) {
    std::size_t count = 0;
    for (auto at = std::ranges::find(bytes, 0xFF); at != bytes.end();
         at = std::ranges::find(at + 1, bytes.end(), 0xFF))
        count += at + 1 != bytes.end() && at[1] == 0xDA ? 1 : 0;
    return count;
}

/// The frame's size as the decoder's own library reads it, which a walk over the markers of our own could
/// not be sure to match: there are many kinds of frame header, and more may follow the first. None for a
/// file of more scans than any real one has.
Extent jpegSize(Bytes bytes) {
    if (scanMarkersIn(bytes) > kMostScans)
        return {};
    struct Reader {
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        std::jmp_buf failed{};
    };
    Reader reader;
    reader.info.err = jpeg_std_error(&reader.errors);
    // The library's way out of an error is a jump, which passes no destructor here.
    reader.errors.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<Reader*>(info)->failed, 1); // NOLINT: the library calls back in C.
    };
    reader.errors.output_message = [](j_common_ptr) {};
    Extent size;
    if (setjmp(reader.failed) == 0) { // NOLINT(cert-err52-cpp): see above.
        jpeg_create_decompress(&reader.info);
        jpeg_mem_src(&reader.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        if (jpeg_read_header(&reader.info, TRUE) == JPEG_HEADER_OK)
            size = {static_cast<long>(reader.info.image_width), static_cast<long>(reader.info.image_height)};
    }
    jpeg_destroy_decompress(&reader.info);
    return size;
}

void startCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

template <class Loader>
Image load(Bytes bytes, Loader loader) {
    if (bytes.empty() || bytes.size() > kMaxFileSize)
        return nullptr;
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return Image(stream ? loader(stream.get()) : nullptr);
}

std::optional<Bitmap> toBitmap(const Image& image, std::size_t mostPixels = Bitmap::kMostPixels) {
    if (!image || !Extent{image->w, image->h}.isAllowed(mostPixels))
        return std::nullopt;
    const Image rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;
    return Bitmap::fromRgba(
        rgba->w, rgba->h,
        {static_cast<const std::uint8_t*>(rgba->pixels), static_cast<std::size_t>(rgba->pitch) * rgba->h});
}

/// The first frame alone, since the decoder would read every frame's data, each at its own size, and what
/// follows a block that makes no sense. It is what gets unpacked, whatever the file's own header says.
std::optional<Bitmap> decodeGif(Bytes bytes, std::size_t mostPixels) {
    const GifLayout layout = readGifLayout(bytes);
    if (!layout.sound || layout.frames.empty() ||
        !Extent{layout.frames[0].width, layout.frames[0].height}.isAllowed(mostPixels))
        return std::nullopt;
    return toBitmap(load(layout.rewritten(bytes, 1), IMG_LoadGIF_RW), mostPixels);
}

/// The value of an attribute of the root element; 0 if it is missing.
float svgLength(std::string_view svg, const std::string& attribute) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    for (auto at = svg.find(attribute + '='); at != svg.npos; at = svg.find(attribute + '=', at + 1)) {
        if (SDL_isspace(svg[at - 1]) != 0)
            return static_cast<float>(SDL_atof(
                std::string(svg.substr(std::min(at + attribute.size() + 2, svg.size()), 20)).c_str()));
    }
    return 0;
}

} // namespace

std::optional<Bitmap> Bitmap::decode(Bytes bytes, std::size_t mostPixels) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto allowed = [&](const Extent& size) { return size.isAllowed(mostPixels); };
    if (text.starts_with("\x89PNG") && allowed({bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)}))
        return toBitmap(load(bytes, IMG_LoadPNG_RW), mostPixels);
    if (text.starts_with("\xFF\xD8") && allowed(jpegSize(bytes)))
        return toBitmap(load(bytes, IMG_LoadJPG_RW), mostPixels);
    if (text.starts_with("GIF8"))
        return decodeGif(bytes, mostPixels);
    return std::nullopt;
}

glm::ivec2 Bitmap::sizeOf(Bytes bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Extent size;
    if (text.starts_with("\x89PNG"))
        size = {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    else if (text.starts_with("\xFF\xD8"))
        size = jpegSize(bytes);
    else if (const GifLayout layout = text.starts_with("GIF8") ? readGifLayout(bytes, 1) : GifLayout{};
             layout.sound && !layout.frames.empty())
        size = {layout.frames[0].width, layout.frames[0].height};
    return size.isAllowed(kMostPixels) ? glm::ivec2(size.width, size.height) : glm::ivec2(0);
}

glm::vec2 Bitmap::svgSize(Bytes bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return {svgLength(text, "width"), svgLength(text, "height")};
}

std::optional<Bitmap> Bitmap::fromSvg(Bytes bytes, float scale) {
    const glm::vec2 size = glm::round(svgSize(bytes) * scale);
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kMaxSide && size.y <= kMaxSide))
        return std::nullopt;
    return toBitmap(load(bytes, [&](SDL_RWops* stream) {
        return IMG_LoadSizedSVG_RW(stream, static_cast<int>(size.x), static_cast<int>(size.y));
    }));
}

std::vector<std::uint8_t> Bitmap::encodePng() const {
    startCodecs();
    // More than the file can need, even if nothing compresses.
    std::vector<std::uint8_t> file(pixels().size_bytes() * 9 / 8 + static_cast<std::size_t>(_height) * 2 +
                                   1024);
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    const Image image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height,
                                                         32, _width * 4, SDL_PIXELFORMAT_RGBA32));
    if (empty() || !stream || !image || IMG_SavePNG_RW(image.get(), stream.get(), 0) != 0)
        throw std::runtime_error("The picture cannot be written as PNG");
    return {file.begin(), file.begin() + SDL_RWtell(stream.get())};
}

} // namespace Engine
