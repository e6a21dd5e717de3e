#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Ui {

class FontFile;

/// The characters that text code has measured or read on this thread. It grows with the work that a text
/// costs, the same on every machine, so that a test can tell a text that is read only as far as it shows
/// from one that is read whole.
inline thread_local std::size_t charactersRead = 0;

enum class FontWeight { ExtraBold, SemiBold };

/// How much of each pixel a character covers, top row first.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the top edge.
    std::vector<uint8_t> coverage;
};

/// One weight of M PLUS 2. Measures are in ems, so text breaks at the same places on every screen.
/// A character that it lacks comes from another font or, failing that, is the "missing" mark; unless Unicode
/// ignores it by default, when it is nothing at all.
class Font {
public:
    /// Glyphs are rendered for this many pen positions within a pixel, which keeps small text evenly spaced.
    static constexpr int kPhases = 3;

    static Font& of(FontWeight weight);

    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);

    /// The character at `size` pixels to the em, grown by `outline` pixels all round, for a pen that stands
    /// `phase` / kPhases to the right of a pixel's edge.
    GlyphPicture render(char32_t character, float size, float outline, int phase);

    explicit Font(const char* path);
    ~Font();

private:
    struct Source {
        /// Null for a character that is not drawn.
        FontFile* file;
        float advance;
    };

    const Source& sourceOf(char32_t character);

    std::unique_ptr<FontFile> _own;
    std::unordered_map<char32_t, Source> _sources;
    std::unordered_map<char32_t, float> _kernings;
};

} // namespace Engine::Ui
