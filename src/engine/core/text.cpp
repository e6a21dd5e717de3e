/*
 * Converts between UTF-8 and code points and edits strings. `trimmed` decodes, strips and encodes
 * again, so malformed bytes come back from it as U+FFFD; the other edits work on bytes and leave
 * such bytes alone.
 */
#include "engine/core/text.h"

#include <bit>

namespace Engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x3000;
}

/// Takes the first character off `text`.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence's length: 0 for ASCII, 1 for a stray continuation
    // byte, 2 to 4 for a real lead. 0xE2 is 11100010, so 3.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead goes for now. After a failure the bytes behind it are read afresh, and the
    // caller's loop still moves on.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return kReplacement;

    // Keeps the lead's payload bits; each following byte adds six. E2 82 AC goes from 0x2 to 0x82
    // to 0x20AC.
    char32_t c = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        c = c << 6 | (next & 0x3F);
    }
    // The least value that needs two, three or four bytes. Anything smaller is an overlong form,
    // such as C0 80 for zero, and is refused like a surrogate.
    constexpr char32_t kLeast[] = {0x80, 0x800, 0x10000};
    if (c < kLeast[length - 2] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    text.remove_prefix(length - 1);
    return c;
}

} // namespace

std::string trimmed(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && isSpace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isSpace(rest.back()))
        rest.remove_suffix(1);
    return encodeUtf8(rest);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece too: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at each position, and the loop below would not end.
    if (from.empty())
        return text;
    // Steps past the inserted text, so replacing "a" with "aa" does not match its own result.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        // The number of bytes after the lead: 0x20AC passes two of the three limits, so 2, and its
        // lead is 0xE0 | 0x2 = 0xE2.
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(kLead[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return bytes;
}

std::string withThousands(long long number) {
    std::string text = std::to_string(number);
    // Where the digits start, past any minus sign, so that -123 does not become "-,123".
    const int firstDigit = number < 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, ",");
    return text;
}

std::string fillIn(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool braced = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
        // `values.size()` stands for no match. A character below '0' wraps round to a huge index
        // and fails the same test.
        const auto index = braced ? static_cast<std::size_t>(pattern[at + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values[index];
            // With the loop's own step this passes all three characters. Inserted values are not
            // searched for placeholders.
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace Engine
