/*
 * Makes changes that keep a JSON text or a .glb file readable enough to reach the code behind the
 * parser. A .glb is handled by cutting out its JSON, changing that as any other document, and
 * putting it back with its lengths corrected. Now and then, or when the input cannot be read, the
 * bytes are changed blindly through the callback given to the constructor.
 */
#include "tests/fuzz/mutator.h"

#include <cstring>

namespace Fuzz {
namespace {

using Engine::Json;

// Offsets in a .glb: the whole file's length, the length of the first chunk, and that chunk's data
// after its type.
constexpr std::size_t kGlbLengthAt = 8;
constexpr std::size_t kGlbJsonLengthAt = 12;
constexpr std::size_t kGlbJsonAt = 20;

// The pointers reach into the document itself and hold only until something in it is changed.
void collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured())
        for (Json& inner : value)
            collect(inner, values);
}

// Copied bytewise, since the offset in the string need not be aligned for a 32-bit word.
void writeLength(std::string& file, std::size_t at, std::size_t length) {
    const auto word = static_cast<std::uint32_t>(length);
    std::memcpy(&file[at], &word, sizeof word);
}

} // namespace

void Mutator::change(Json& document) {
    static const Json kAwkward = Json::parse(R"([null, true, false, 0, 1, -1, 2, 0.5, 1e-30, 1e8, -1e8, 1e39,
        999999999, 2147483647, -2147483648, 4294967296, 18446744073709551615, "", "x", "7", "../x", [], {}])");
    std::vector<Json*> values;
    collect(document, values);
    Json& value = *values[below(values.size())];
    // A copy, because the second pick may be the first one again, or lie inside or around it.
    const Json other = *values[below(values.size())];

    if (oneIn(3))
        value = kAwkward[below(kAwkward.size())];
    else if (oneIn(4))
        value = other;
    else if (value.is_structured() && !value.empty() && oneIn(2))
        value.erase(std::next(value.begin(), static_cast<int>(below(value.size()))));
    else if (value.is_array())
        value.push_back(value.empty() ? other : Json(value.back()));
    else if (value.is_object() && other.is_object())
        value.update(other);
    else if (value.is_string())
        value = bytes(value);
    else if (value.is_number_unsigned())
        value = value.get<std::uint64_t>() ^ std::uint64_t{1} << below(oneIn(2) ? 3 : 32);
    else if (value.is_number())
        value = value.get<double>() * (static_cast<double>(below(2001)) - 1000);
}

std::string Mutator::json(std::string text) {
    std::optional<Json> document = Engine::parseJson(text);
    if (!document || oneIn(8))
        return bytes(std::move(text));
    // Parsed strings may have had their bytes changed, so dump() below is told to replace invalid
    // UTF-8 instead of throwing.
    change(*document);
    return document->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Mutator::glb(std::string file) {
    if (file.size() < kGlbJsonAt || oneIn(16))
        return bytes(std::move(file));
    std::uint32_t length = 0;
    std::memcpy(&length, &file[kGlbJsonLengthAt], sizeof length);
    if (oneIn(5)) {
        // The old size is restored, by cutting or by zero bytes, so that the stored lengths still
        // fit unless they were hit themselves.
        const std::size_t size = file.size();
        file = bytes(std::move(file));
        file.resize(size);
        return file;
    }
    // A length beyond the end is harmless: substr() and replace() both stop at the end, and the
    // size check above keeps the start in range.
    const std::string text = json(file.substr(kGlbJsonAt, length));
    file.replace(kGlbJsonAt, length, text);
    writeLength(file, kGlbJsonLengthAt, text.size());
    // Comes after the replacement, as the new total is known only then.
    writeLength(file, kGlbLengthAt, file.size());
    return file;
}

} // namespace Fuzz
