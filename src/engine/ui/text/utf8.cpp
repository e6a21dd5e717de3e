/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front of a view until it is empty, and encoding works out each length from the same table that
 * decoding uses to reject overlong forms.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine::Ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length: 0xE3 has three, so two bytes follow. A
    // stray continuation byte gives 0 and is refused below.
    const auto following = static_cast<size_t>(std::countl_one(lead) - 1);
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (following < 1 || following > 3 || following > text.size())
        return kReplacement;

    char32_t code = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < kFirstOfLength[following] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kReplacement;
    // Dropped only once the whole sequence is valid; after a failure just the lead byte is gone,
    // and the bytes behind it are read afresh.
    text.remove_prefix(following);
    return code;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const auto length = std::ranges::upper_bound(kFirstOfLength, code) - kFirstOfLength.begin();
        auto shift = 6 * (length - 1);
        // The cast keeps the low byte: for length 3, 0xF00 >> 3 is 0x1E0, which leaves the mark
        // 0xE0.
        bytes += static_cast<char>(length == 1 ? code : (0xF00U >> length) | code >> shift);
        for (shift -= 6; shift >= 0; shift -= 6)
            bytes += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
    return bytes;
}

} // namespace Engine::Ui
