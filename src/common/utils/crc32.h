#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace Kavo::Common::Utils {

/// Nests the exception that says why an element is no byte.
struct CrcException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The CRC-32 of IEEE 802.3.
class Crc32 {
public:
    constexpr Crc32() {
        for (std::uint32_t i = 0; i < m_checksumTable.size(); ++i) {
            std::uint32_t entry = i;
            for (int bit = 0; bit < 8; ++bit)
                entry = entry >> 1 ^ (entry & 1 ? s_generator : 0);
            m_checksumTable[i] = entry;
        }
    }

    /// The elements may be characters, numbers from 0 to 255, or such numbers as texts.
    template <class Sequence>
    std::uint32_t Get(const Sequence& byteStream) const {
        std::uint32_t crc = 0xFFFFFFFF;
        try {
            for (const auto& element : byteStream)
                crc = m_checksumTable[(crc ^ toByte(element)) & 0xFF] ^ crc >> 8;
        } catch (const std::logic_error&) {
            std::throw_with_nested(CrcException("Could not read the stream out as bytes."));
        }
        return ~crc;
    }

private:
    static constexpr std::uint32_t s_generator = 0xEDB88320;

    template <class T>
    static std::uint8_t toByte(const T& element) {
        if constexpr (std::same_as<T, char> || std::same_as<T, std::uint8_t> || std::same_as<T, std::byte>) {
            return static_cast<std::uint8_t>(element);
        } else if constexpr (std::is_arithmetic_v<T>) {
            const double value = std::nearbyint(static_cast<double>(element));
            return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value)
                                              : throw std::out_of_range("no byte");
        } else if constexpr (std::constructible_from<std::string, T>) {
            const std::string text(element);
            std::size_t used = 0;
            const int value = std::stoi(text, &used);
            return used == text.size() ? toByte(value) : throw std::invalid_argument("no number");
        } else {
            throw std::invalid_argument("no numeric form");
        }
    }

    std::array<std::uint32_t, 256> m_checksumTable{};
};

} // namespace Kavo::Common::Utils
