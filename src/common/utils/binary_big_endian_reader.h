#pragma once

#include "engine/core/files.h"

#include <bit>
#include <istream>
#include <numeric>

/// Reads integers high byte first, and everything else as it lies. A read past the end throws.
class BinaryBigEndianReader {
public:
    explicit BinaryBigEndianReader(std::istream& stream) : _stream(stream) {}

    std::int16_t ReadInt16() { return bigEndian<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return bigEndian<std::uint16_t>(); }
    std::int32_t ReadInt32() { return bigEndian<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return bigEndian<std::uint32_t>(); }
    std::int64_t ReadInt64() { return bigEndian<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return bigEndian<std::uint64_t>(); }

    std::uint8_t ReadByte() { return ReadBytes(1).front(); }
    /// These two are low byte first.
    float ReadSingle() { return std::bit_cast<float>(littleEndian<std::uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(littleEndian<std::uint64_t>()); }

    Engine::Bytes ReadBytes(std::size_t count) {
        Engine::Bytes bytes(count);
        if (!_stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
            throw std::out_of_range("read past the end of the stream");
        return bytes;
    }

private:
    static std::uint64_t shiftIn(std::uint64_t value, std::uint8_t byte) { return value << 8 | byte; }

    template <class T>
    T bigEndian() {
        const Engine::Bytes bytes = ReadBytes(sizeof(T));
        return static_cast<T>(std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0}, shiftIn));
    }
    template <class T>
    T littleEndian() {
        const Engine::Bytes bytes = ReadBytes(sizeof(T));
        return static_cast<T>(std::accumulate(bytes.rbegin(), bytes.rend(), std::uint64_t{0}, shiftIn));
    }

    std::istream& _stream;
};
