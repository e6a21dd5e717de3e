#pragma once

#include "engine/ui/text/font.h"

namespace Engine::Ui {

/// The glyphs of one file, with the measures of `Font`. They are read from the file as they are asked for.
class FontFile {
public:
    /// Throws if the file cannot be read.
    explicit FontFile(const char* path);
    ~FontFile();

    bool has(char32_t character) const;
    float advance(char32_t character) const;
    /// Of two ASCII characters.
    float kerning(char left, char right);
    GlyphPicture render(char32_t character, float size, float outline, int phase);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

} // namespace Engine::Ui
