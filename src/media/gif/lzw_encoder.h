#pragma once

#include "engine/core/files.h"

#include <array>
#include <iosfwd>

namespace Kavo::Common::GIF {

/// Compresses one frame's palette indexes into a GIF's image data. It allocates nothing.
class LZWEncoder {
public:
    /// The indexes must last until `Encode` has returned.
    LZWEncoder(Engine::ByteView indexes, int colorDepth);

    /// Writes the code size, the data sub-blocks and their terminator. Call it once.
    void Encode(std::ostream& stream);

private:
    static constexpr int DIC_BITS = 12;
    /// A prime, so that probing by any step visits every slot.
    static constexpr int DIC_SIZE = 5003;

    void Compress(std::ostream& stream);
    /// The slot that holds the key, or the empty one where it belongs.
    int findSlot(int key, int slot) const;
    void ResetCodeTable(std::ostream& stream);
    void Output(std::ostream& stream, int code);
    void Write(std::ostream& stream, std::uint32_t byte);
    void Flush(std::ostream& stream);

    Engine::ByteView pixelBytes;
    int initCodeSize;
    int clearCode = 1 << initCodeSize;
    int endCode = clearCode + 1;

    /// For each known string, its last index and the code of the rest as one key (-1 for none), and its code.
    std::array<int, DIC_SIZE> htab;
    std::array<std::uint16_t, DIC_SIZE> codetab;
    int free_ent = endCode + 1;
    int n_bits = initCodeSize + 1;

    std::uint32_t cur_accum = 0;
    int cur_bits = 0;
    std::array<char, 255> buf;
    std::size_t bufCount = 0;
};

} // namespace Kavo::Common::GIF
