/*
 * Reads binary glTF: the constructor splits the container into its JSON and its binary chunk, and
 * `read` follows an accessor through its buffer view to the bytes and widens the elements to
 * `Vec4`. The file's contents are not relied on: offsets go through `slice`, indices and sizes
 * through `Glb::index`, numbers through `checked`, and a breach throws `ModelError`. The `Glb`
 * helpers apply the same checks to JSON for other code.
 */
#include "engine/assets/glb_file.h"

#include "engine/assets/model.h"

#include <cstring>
#include <map>

namespace Engine {
namespace {

using Glb::require;

// These are the bytes "glTF", "JSON" and "BIN" plus a zero, as a little-endian machine loads them.
constexpr std::uint32_t kMagic = 0x46546C67;
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::uint32_t kBinaryChunk = 0x004E4942;

ByteView slice(ByteView bytes, std::size_t offset, std::size_t length) {
    // Subtracting after the first test avoids `offset + length`, which could wrap round and pass.
    require(offset <= bytes.size() && length <= bytes.size() - offset, "it points past the end of its data");
    return bytes.subspan(offset, length);
}

template <class T>
T load(ByteView bytes, std::size_t offset) {
    T value;
    // Copied because the offset need not be aligned for `T`.
    std::memcpy(&value, slice(bytes, offset, sizeof value).data(), sizeof value);
    return value;
}

std::size_t amount(const Json& owner, const char* key) {
    // A missing key counts as 0. The limit of 2^31 keeps the offset sums in `read` from
    // overflowing 64 bits.
    return owner.contains(key) ? Glb::index(owner[key], std::size_t{1} << 31) : 0;
}

float checked(double value) {
    // NaN fails this comparison too, so it is refused along with the infinities.
    require(std::abs(value) < 1e9, "a number is out of range");
    return static_cast<float>(value);
}

struct ComponentType {
    template <class T>
    static ComponentType of() {
        return {sizeof(T), [](ByteView bytes, std::size_t offset, bool normalized) {
                    const float value = checked(load<T>(bytes, offset));
                    // Signed types have one step more below zero: for a signed byte, -128 / 127 is
                    // about -1.008 and is raised to -1, while 127 gives 1.
                    return normalized
                               ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.f)
                               : value;
                }};
    }

    std::size_t size;
    float (*read)(ByteView bytes, std::size_t offset, bool normalized);
};

} // namespace

GlbFile::GlbFile(ByteView bytes) {
    const auto word = [&](std::size_t offset) { return load<std::uint32_t>(bytes, offset); };
    // The header takes 12 bytes, with the total length at 8. The first chunk's length is at 12,
    // its kind at 16 and its text from 20 on.
    require(bytes.size() >= 20 && word(0) == kMagic && word(4) == 2 && word(16) == kJsonChunk,
            "it is not binary glTF 2.0");
    // Bytes after the declared length are ignored; a file shorter than it throws.
    bytes = slice(bytes, 0, word(8));
    const ByteView text = slice(bytes, 20, word(12));
    _json = parseJson(asText(text)).value_or(Json());
    require(_json.is_object(), "its JSON is damaged");
    // With 100 bytes of text, the next chunk has its length at 120, its kind at 124 and its data
    // from 128. Without a binary chunk `_binary` stays empty, and a view of any bytes throws.
    if (const std::size_t next = 20 + text.size(); next < bytes.size() && word(next + 4) == kBinaryChunk)
        _binary = slice(bytes, next + 8, word(next));
}

const Json& GlbFile::entry(const char* list, const Json& index) const {
    const Json& entries = Glb::list(_json, list);
    return entries[Glb::index(index, entries.size())];
}

ByteView GlbFile::view(const Json& index) const {
    const Json& view = entry("bufferViews", index);
    // Only the first buffer without a `uri` lives in the binary chunk.
    require(view.at("buffer") == 0 && !entry("buffers", view["buffer"]).contains("uri"),
            "it needs an outside file");
    return slice(_binary, amount(view, "byteOffset"), amount(view, "byteLength"));
}

std::vector<Vec4> GlbFile::read(const Json& index, Vec4 fill) {
    static const std::map<std::string, int> kWidths{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}};
    static const std::map<std::size_t, ComponentType> kTypes{
        {5120, ComponentType::of<std::int8_t>()},   {5121, ComponentType::of<std::uint8_t>()},
        {5122, ComponentType::of<std::int16_t>()},  {5123, ComponentType::of<std::uint16_t>()},
        {5125, ComponentType::of<std::uint32_t>()}, {5126, ComponentType::of<float>()}};

    const Json& accessor = entry("accessors", index);
    const auto width = kWidths.find(accessor.value("type", ""));
    const auto type = kTypes.find(amount(accessor, "componentType"));
    require(width != kWidths.end() && type != kTypes.end() && !accessor.contains("sparse"),
            "an accessor's kind is not supported");
    const ComponentType component = type->second;
    const bool normalized = accessor.value("normalized", false);

    const ByteView bytes = view(accessor.at("bufferView"));
    const std::size_t start = amount(accessor, "byteOffset");
    // A missing stride means tightly packed. Three floats take 12 bytes, so a stride of 16 puts
    // element 2 at `start + 32`, and a stride below 12 is raised to 12.
    const std::size_t stride = std::max(amount(entry("bufferViews", accessor["bufferView"]), "byteStride"),
                                        width->second * component.size);
    const std::size_t count = amount(accessor, "count");
    // An element's stride is at least one byte, so a larger count cannot be genuine. This and
    // `spend` come before the allocation, which a false count could otherwise make huge.
    require(count > 0 && count <= bytes.size(), "an accessor's count is out of range");
    spend(count * sizeof(Vec4));

    // Components that the accessor lacks keep `fill`: three-part elements with a fill of (0, 0, 0,
    // 1) end in 1.
    std::vector<Vec4> elements(count, fill);
    for (std::size_t i = 0; i < count; ++i) {
        for (int c = 0; c < width->second; ++c)
            elements[i][c] = component.read(bytes, start + i * stride + c * component.size, normalized);
    }
    return elements;
}

// The budget only shrinks, so it limits all reads of this file together.
void GlbFile::spend(std::size_t bytes) {
    require(bytes <= _budget, "it is too large");
    _budget -= bytes;
}

namespace Glb {

void require(bool condition, const char* complaint) {
    if (!condition)
        throw ModelError(complaint);
}

const Json& list(const Json& owner, const char* key) {
    // Static, because the caller gets a reference that must outlive the call.
    static const Json kEmpty = Json::array();
    const Json& member = owner.contains(key) ? owner[key] : kEmpty;
    require(member.is_array(), "a list is something else");
    return member;
}

const Json& record(const Json& owner, const char* key) {
    static const Json kEmpty = Json::object();
    // More lenient than `list`: a member of the wrong type counts as missing.
    return owner.contains(key) && owner[key].is_object() ? owner[key] : kEmpty;
}

std::size_t index(const Json& value, std::size_t limit) {
    require(value.is_number_unsigned() && value.get<std::size_t>() < limit,
            "an index or a size is out of range");
    return value.get<std::size_t>();
}

float number(const Json& owner, const char* key, float fallback) {
    return checked(owner.value(key, static_cast<double>(fallback)));
}

int integer(const Json& owner, const char* key, int fallback) {
    const double value = owner.value(key, static_cast<double>(fallback));
    // Called for its throw alone: within a billion either way the cast to `int` is defined. It
    // drops the fraction, so 2.7 gives 2.
    checked(value);
    return static_cast<int>(value);
}

Vec4 numbers(const Json& array, Vec4 fallback) {
    require(array.is_array() && array.size() <= 4, "a vector is something else");
    for (int i = 0; i < std::ssize(array); ++i)
        fallback[i] = checked(array[i].get<double>());
    return fallback;
}

} // namespace Glb
} // namespace Engine
