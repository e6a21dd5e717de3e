/*
 * Decodes each input twice, as an icon and as a web page's picture, and checks that both keep to
 * their pixel budgets. An input counts as accepted when either reader takes it. The seeds cover
 * PNG, two codings of JPEG, and GIFs, and the mutator favours the bytes near the start.
 */
#include "device/web/picture.h"
#include "engine/core/files.h"
#include "shell/pomu_utils.h"
#include "tests/fuzz/target.h"
#include "tests/support/gif_file.h"

#include <SDL_image.h>

namespace Fuzz {
namespace {

using namespace Engine;
using Kavo::Pomu::App::Common::PomuUtils;

/// Of one colour, so that it can be no file but a JPEG written by the image library.
std::string jpegOf(int width, int height) {
    // The surface borrows these pixels without copying them, so the bitmap has to outlive it.
    Bitmap picture(width, height, {200, 120, 40, 255});
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels().data(), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The memory stream writes straight into this string and cannot enlarge it, so 64 KiB is the
    // most that a seed can take.
    std::string file(std::size_t{1} << 16, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    // The 0 leaves the stream open, since its own pointer closes it and its position is still
    // needed; 80 is the quality.
    if (!surface || !stream || IMG_SaveJPG_RW(surface.get(), stream.get(), 0, 80) != 0)
        throw std::runtime_error("No JPEG could be written");
    // The stream's position is the number of bytes written, and the unused rest is cut off.
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

/// The input is a picture file, read as an icon is and as a web page's picture is.
class PictureFile : public Target {
    std::vector<std::string> seeds() override {
        // The colours wrap round at 256, so that pixel 7 has a red of 259 - 256 = 3, and the alpha
        // falls from 255 to 221 over the 35 pixels. The JPEG pieces below carry explicit lengths
        // because they contain zero bytes.
        Bitmap noise(7, 5);
        for (std::size_t i = 0; i < noise.pixels().size(); ++i)
            noise.pixels()[i] = {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11), 90,
                                 static_cast<std::uint8_t>(255 - i)};
        // An arithmetic-coded frame, which the decoder takes too.
        const std::string arithmetic =
            std::string("\xFF\xD8\xFF\xDB\x00\x43\x00", 7) + std::string(64, '\x01') +
            std::string("\xFF\xC9\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13) +
            std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) + std::string(16, '\0') + "\xFF\xD9";
        return {std::string(asText(noise.encodePng())), jpegOf(9, 6), arithmetic, Testing::gifOf(6, 4, 1),
                Testing::gifOf(5, 3, 6)};
    }

    bool accepts(std::string_view input) override {
        const std::optional<Bitmap> icon = Bitmap::decode(asBytes(input), PomuUtils::kIconPixels);
        // The same budget was handed to the decoder, which must refuse a larger picture rather
        // than return it.
        require(!icon || icon->pixels().size() <= PomuUtils::kIconPixels, "an icon keeps within its budget");

        Device::Picture picture{std::string(input)};
        // A file that only the icon reader understands is still accepted.
        if (picture.empty())
            return icon.has_value();
        // Widened before multiplying, as 65536 by 65536 would overflow an int.
        const auto pixels =
            static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
        require(pixels * picture.frameCount() <= Device::Picture::kMostPixels,
                "a web picture holds no more pixels than its budget");
        // The start, a moment later, and a minute on, which may be long after an animation's last
        // frame.
        for (const double seconds : {0., .25, 60.}) {
            picture.showAt(seconds);
            const Bitmap& shown = picture.sized(3, 2);
            require(shown.width() == 3 && shown.height() == 2, "a picture is shown at the size asked for");
        }
        return true;
    }

    /// Sizes and counts stand near the start of each of these formats.
    std::string mutate(std::string input, Mutator& mutator) override {
        // The empty case must be caught first, since below() divides by the count it is given.
        if (input.empty() || mutator.oneIn(2))
            return mutator.bytes(std::move(input));
        // A file of 10 bytes is changed at 0 to 9, a long one at 0 to 47.
        const std::size_t at = mutator.below(std::min<std::size_t>(input.size(), 48));
        // Half of the changes write 0xFF, which makes a size or count as large as its byte allows.
        input[at] = static_cast<char>(mutator.oneIn(2) ? 0xFF : mutator.below(256));
        return input;
    }
};

} // namespace

TargetPtr pictureTarget() {
    return std::make_unique<PictureFile>();
}

} // namespace Fuzz
