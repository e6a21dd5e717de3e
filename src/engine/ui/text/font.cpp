/*
 * Finds for each character the font file that draws it, and answers measuring and rendering from
 * that file. The choice and the advance are looked up once per character and kept for the life of
 * the Font. The fallback files are shared between the weights, while kerning comes from the
 * weight's own file.
 */
#include "engine/ui/text/font.h"

#include "engine/core/text.h"
#include "engine/ui/text/font_file.h"

#include <array>
#include <filesystem>
#include <optional>

namespace Engine::Ui {
namespace {

// Order matters: the first installed file that has a character wins.
constexpr std::array kFallbacks{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", // Greek, Cyrillic, Hebrew, Arabic, signs
    "/usr/share/fonts/opentype/tlwg/Loma-Bold.otf",         // Thai
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", // Devanagari
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",                  // Chinese, Korean
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",      // Emoji
};

/// The first of them that has the character. None is opened before it is asked, and none has to be installed.
FontFile* fallbackFor(char32_t character) {
    // The static array never moves its files, so the pointers handed out can be kept in _sources.
    static std::array<std::optional<FontFile>, kFallbacks.size()> files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i] && std::filesystem::exists(kFallbacks[i]))
            files[i].emplace(kFallbacks[i]);
        if (files[i] && files[i]->has(character))
            return &*files[i];
    }
    return nullptr;
}

} // namespace

Font::Font(const char* path) : _own(std::make_unique<FontFile>(path)) {}

// Defined here because FontFile is only declared in the header, and unique_ptr needs the whole
// type to delete it.
Font::~Font() = default;

Font& Font::of(FontWeight weight) {
    if (weight == FontWeight::SemiBold) {
        // Built at the first request, so a weight that is not used opens no file.
        static Font semiBold("/usr/share/fonts/opentype/mplus/Mplus2-SemiBold.otf");
        return semiBold;
    }
    static Font extraBold("/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf");
    return extraBold;
}

const Font::Source& Font::sourceOf(char32_t character) {
    // A known character costs one lookup; the fonts are searched only for a new one. The returned
    // reference outlasts later insertions, as unordered_map does not move its elements.
    const auto [entry, isNew] = _sources.try_emplace(character);
    if (isNew) {
        FontFile* file = _own->has(character) ? _own.get() : fallbackFor(character);
        if (file == nullptr && isDefaultIgnorable(character)) {
            entry->second = {nullptr, 0}; // As Unicode asks: no missing mark, and no room for one.
        } else {
            file = file != nullptr ? file : _own.get(); // Its missing mark.
            entry->second = {file, file->advance(character)};
        }
    }
    return entry->second;
}

float Font::advance(char32_t character) {
    // Counts repeated characters too, since it measures work and not distinct glyphs.
    ++charactersRead;
    return sourceOf(character).advance;
}

float Font::kerning(char32_t left, char32_t right) {
    // Only pairs from '!' to '~' are kerned, so both fit in a byte and the key below is unique:
    // 'A' and 'V' give 0x4156.
    if (left <= ' ' || left > '~' || right <= ' ' || right > '~')
        return 0;
    const auto [entry, isNew] = _kernings.try_emplace(left << 8 | right);
    if (isNew)
        entry->second = _own->kerning(static_cast<char>(left), static_cast<char>(right));
    return entry->second;
}

GlyphPicture Font::render(char32_t character, float size, float outline, int phase) {
    FontFile* file = sourceOf(character).file;
    // An ignorable character that no font has gives an empty picture.
    return file ? file->render(character, size, outline, phase) : GlyphPicture{};
}

} // namespace Engine::Ui
