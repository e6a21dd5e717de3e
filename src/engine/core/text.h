#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. `fmt::format` reaches the game through this header.
namespace Engine {

/// Without the white space at either end, the ideographic space included.
std::string trimmed(std::string_view text);

/// The pieces between the separators, empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Bytes that are not UTF-8 each become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Whether a character takes no room of its own: a mark drawn over the one before it, or one that is not
/// drawn at all. Those that Unicode ignores by default count too, even where a font draws one.
bool hasNoWidth(char32_t character);
/// Whether Unicode ignores a character by default (its property Default_Ignorable_Code_Point): where no font
/// has it, it is shown as nothing at all.
bool isDefaultIgnorable(char32_t character);
/// How many characters of no width may follow one character, as in Unicode's stream-safe text: more than
/// any letter carries, and few enough that a name of a million accents costs what a short one does.
constexpr std::size_t kMostWithoutWidth = 30;

/// 1234567 as "1,234,567".
std::string withThousands(long long number);

/// Puts `values` in place of "{0}", "{1}" and so on. The pattern may come from outside: anything else
/// in it stays as it is.
std::string fillIn(std::string_view pattern, const std::vector<std::string>& values);

} // namespace Engine
