#pragma once

#include "engine/core/files.h"

#include <concepts>

namespace Kavo::Common {

/// Gathers bytes, with numbers in either byte order.
class ByteBuilder {
public:
    enum class Encoding { Ascii, Utf8 };

    ByteBuilder() = default;
    explicit ByteBuilder(Engine::ByteView bytes) { Append(bytes); }

    int Length() const { return static_cast<int>(position); }
    Engine::Bytes ToArray() const { return {buffer.begin(), buffer.begin() + Length()}; }
    void Clear() { *this = {}; }

    ByteBuilder& Append(Engine::ByteView values);
    /// Throws when the range leaves `values`.
    ByteBuilder& Append(Engine::ByteView values, int offset, int count);
    /// In ASCII, every other character becomes a question mark.
    ByteBuilder& Append(std::string_view value, Encoding encoding = Encoding::Ascii);
    template <std::integral T>
    ByteBuilder& Append(T value, bool bigEndian) {
        return Append(GetBytes(value, bigEndian));
    }

    /// The bytes of an integer, or of a text in ASCII; none for anything else.
    template <class T>
    static Engine::Bytes GetBytes(const T& value, bool bigEndian) {
        if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            Engine::Bytes bytes(sizeof(T));
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bytes[bigEndian ? sizeof(T) - 1 - i : i] = static_cast<std::uint8_t>(value >> 8 * i);
            return bytes;
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return ByteBuilder().Append(value).ToArray();
        } else {
            return {};
        }
    }

    /// Upper case, two digits to a byte.
    static std::string ToHex(Engine::ByteView bytes);

private:
    static constexpr std::size_t kGrowth = 1024;

    Engine::Bytes buffer = Engine::Bytes(kGrowth);
    std::size_t position = 0;
};

} // namespace Kavo::Common
