#pragma once

#include <cstdint>
#include <vector>

namespace Kavo::Common::GIF {

/// Remembers the palette index found for each 24-bit colour, in one flat table.
class ColourCache {
public:
    /// Forgets everything, and makes room for as many colours as there are pixels.
    void reset(std::size_t pixelCount) {
        _bits = 12;
        while (_bits < 25 && (std::size_t{1} << _bits) < pixelCount + pixelCount / 3)
            ++_bits;
        _slots.assign(std::size_t{1} << _bits, kEmpty);
    }

    /// Asks `search` for a colour that is new.
    template <class Search>
    std::uint8_t indexOf(std::uint32_t colour, Search search) {
        std::size_t at = colour * 0x9E3779B1u >> (32 - _bits);
        while (_slots[at] != kEmpty && _slots[at] >> 8 != colour)
            at = (at + 1) & (_slots.size() - 1);
        if (_slots[at] == kEmpty)
            _slots[at] = colour << 8 | search();
        return static_cast<std::uint8_t>(_slots[at]);
    }

private:
    /// Also reads as white at index 0, which is then merely searched again.
    static constexpr std::uint32_t kEmpty = 0xFFFFFF00;

    /// The colour and its index.
    std::vector<std::uint32_t> _slots;
    int _bits = 0;
};

} // namespace Kavo::Common::GIF
