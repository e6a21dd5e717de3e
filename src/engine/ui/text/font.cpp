#include "engine/ui/text/font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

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
        throw std::runtime_error(std::string("Cannot open the font ") + file + " (package fonts-mplus)");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

int floorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Averages blocks of kPhases x kPhases samples into pixels, leaving out the empty margins. The pen stands at
/// column `penX` of `samples`, and the baseline runs above row `baseline`.
GlyphPicture shrink(const SDL_Surface& samples, int penX, int baseline) {
    constexpr int kBlock = Font::kPhases;
    const auto forEachInked = [&](auto visit) {
        for (int y = 0; y < samples.h; ++y) {
            const auto* row = static_cast<const uint8_t*>(samples.pixels) + ptrdiff_t{y} * samples.pitch;
            for (int x = 0; x < samples.w; ++x)
                if (row[x] != 0)
                    visit(floorDivide(x - penX, kBlock), floorDivide(y - baseline, kBlock), row[x]);
        }
    };

    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    forEachInked([&](int x, int y, uint8_t) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    if (left > right)
        return {};

    GlyphPicture picture{.width = right - left + 1, .height = bottom - top + 1, .left = left, .top = -top};
    std::vector<int> sums(static_cast<size_t>(picture.width) * picture.height);
    forEachInked([&](int x, int y, uint8_t ink) { sums[(y - top) * picture.width + x - left] += ink; });
    for (const int sum : sums)
        picture.coverage.push_back(static_cast<uint8_t>(sum / (kBlock * kBlock)));
    return picture;
}

} // namespace

struct Font::Faces {
    Library library;
    Face measuring;
    Face rendering;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, float> kernings;
};

Font::Font(const char* file) : _faces(new Faces{.measuring = open(file), .rendering = open(file)}) {}

Font::~Font() = default;

Font& Font::of(FontWeight weight) {
    if (weight == FontWeight::SemiBold) {
        static Font semiBold("/usr/share/fonts/opentype/mplus/Mplus2-SemiBold.otf");
        return semiBold;
    }
    static Font extraBold("/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf");
    return extraBold;
}

float Font::advance(char32_t character) {
    const auto [entry, isNew] = _faces->advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasureSize;
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    if (left <= ' ' || left > '~' || right <= ' ' || right > '~')
        return 0;
    const auto [entry, isNew] = _faces->kernings.try_emplace(left << 8 | right);
    if (isNew) {
        // The library applies this font's kerning table only to whole strings.
        const std::string pair{static_cast<char>(left), static_cast<char>(right)};
        const auto width = [&](int kerned) {
            int result = 0;
            TTF_SetFontKerning(_faces->measuring.get(), kerned);
            TTF_SizeUTF8(_faces->measuring.get(), pair.c_str(), &result, nullptr);
            return result;
        };
        entry->second = static_cast<float>(width(1) - width(0)) / kMeasureSize;
    }
    return entry->second;
}

GlyphPicture Font::render(char32_t character, float size, float outline, int phase) {
    TTF_Font* face = _faces->rendering.get();
    const auto grown = static_cast<int>(std::lround(outline * kPhases));
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, std::max(1, static_cast<int>(std::lround(size * kPhases))));

    // The library moves the pen in when the glyph reaches left of it or above the ascent.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const int penX = std::max(0, -minX) + grown - phase;
    const int baseline = std::max(TTF_FontAscent(face), maxY) + grown;

    TTF_SetFontOutline(face, grown);
    const Surface samples(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          SDL_FreeSurface);
    return samples ? shrink(*samples, penX, baseline) : GlyphPicture{};
}

} // namespace Engine::Ui
