#include "engine/ui/text/font_file.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine::Ui {
namespace {

constexpr int kMeasureSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Keeps the font library started for as long as a font is open.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

Face open(const char* file) {
    Face face(TTF_OpenFont(file, kMeasureSize), TTF_CloseFont);
    if (!face)
        throw std::runtime_error(std::string("Cannot open the font ") + file + " (see packages.txt)");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The smallest picture that holds all the ink of this one.
GlyphPicture trimmed(const GlyphPicture& whole) {
    int left = whole.width, right = 0, top = whole.height, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.coverage[y * whole.width + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    if (left >= right)
        return {};
    GlyphPicture picture{right - left, bottom - top, whole.left + left, whole.top - top};
    for (ptrdiff_t y = top; y < bottom; ++y) {
        const auto row = whole.coverage.begin() + y * whole.width;
        picture.coverage.insert(picture.coverage.end(), row + left, row + right);
    }
    return picture;
}

/// Averages blocks of kPhases x kPhases samples into pixels. The pen stands at column `penX` of `samples`,
/// which may be -kPhases at the least, and the baseline runs above row `baseline`.
GlyphPicture shrink(const SDL_Surface& samples, int penX, int baseline) {
    constexpr int kBlock = Font::kPhases;
    GlyphPicture picture{.left = -(penX + kBlock) / kBlock, .top = baseline / kBlock + 1};
    const int shiftX = -picture.left * kBlock - penX;
    const int shiftY = picture.top * kBlock - baseline;
    picture.width = (samples.w + shiftX) / kBlock + 1;
    picture.height = (samples.h + shiftY) / kBlock + 1;

    std::vector<uint16_t> sums(static_cast<size_t>(picture.width) * picture.height);
    for (ptrdiff_t y = 0; y < samples.h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(samples.pixels) + y * samples.pitch;
        uint16_t* rowSums = &sums[(y + shiftY) / kBlock * picture.width];
        for (int x = 0; x < samples.w; ++x)
            rowSums[(x + shiftX) / kBlock] += row[x];
    }
    picture.coverage.resize(sums.size());
    std::ranges::transform(sums, picture.coverage.begin(), [](int sum) { return sum / (kBlock * kBlock); });
    return trimmed(picture);
}

} // namespace

struct FontFile::Faces {
    Library library;
    Face measuring;
    /// Changing a face's size or outline is slow, and an outlined glyph is placed by the plain one's
    /// measures.
    Face plain;
    Face outlined;
    std::pair<int, int> sizeAndOutline{kMeasureSize, 0};
};

FontFile::FontFile(const char* path)
    : _faces(new Faces{.measuring = open(path), .plain = open(path), .outlined = open(path)}) {}

FontFile::~FontFile() = default;

bool FontFile::has(char32_t character) const {
    return TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0;
}

float FontFile::advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasureSize;
}

float FontFile::kerning(char left, char right) {
    // The library applies a font's kerning table only to whole strings.
    const std::string pair{left, right};
    const auto width = [&](int kerned) {
        int result = 0;
        TTF_SetFontKerning(_faces->measuring.get(), kerned);
        TTF_SizeUTF8(_faces->measuring.get(), pair.c_str(), &result, nullptr);
        return result;
    };
    return static_cast<float>(width(1) - width(0)) / kMeasureSize;
}

GlyphPicture FontFile::render(char32_t character, float size, float outline, int phase) {
    TTF_Font* plain = _faces->plain.get();
    const auto em = std::max(1, static_cast<int>(std::lround(size * Font::kPhases)));
    const auto grown = static_cast<int>(std::lround(outline * Font::kPhases));
    TTF_Font* face = grown > 0 ? _faces->outlined.get() : plain;
    if (std::exchange(_faces->sizeAndOutline, {em, grown}) != std::pair(em, grown)) {
        TTF_SetFontSize(plain, em);
        TTF_SetFontSize(face, em);
        TTF_SetFontOutline(face, grown);
    }

    // The library moves the pen in when the glyph reaches left of it or above the ascent.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(plain, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const int penX = std::max(0, -minX) + grown - phase;
    const int baseline = std::max(TTF_FontAscent(plain), maxY) + grown;

    const Surface samples(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          SDL_FreeSurface);
    return samples ? shrink(*samples, penX, baseline) : GlyphPicture{};
}

} // namespace Engine::Ui
