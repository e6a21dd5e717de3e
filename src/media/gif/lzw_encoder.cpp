/*
 * Codes a run of palette indexes with a growing table of strings, and packs the codes into
 * sub-blocks. `Encode` frames the data with a clear code and an end code; `Compress` looks strings
 * up and adds new ones; `Output` turns codes into bytes, which `Write` collects. A decoder
 * rebuilds the same table from the codes alone, so the order of output, table growth and width
 * changes is part of the format.
 */
#include "media/gif/lzw_encoder.h"

#include <ostream>

namespace Kavo::Common::GIF {

LZWEncoder::LZWEncoder(Engine::ByteView indexes, int colorDepth)
    : pixelBytes(indexes), initCodeSize(std::max(2, colorDepth)) {}

void LZWEncoder::Encode(std::ostream& stream) {
    stream.put(static_cast<char>(initCodeSize));
    ResetCodeTable(stream);
    if (!pixelBytes.empty())
        Compress(stream);
    Output(stream, endCode);
    if (cur_bits > 0)
        Write(stream, cur_accum);
    Flush(stream);
    stream.put(0);
}

void LZWEncoder::Compress(std::ostream& stream) {
    constexpr int kHashShift = 4;
    int string = pixelBytes.front();
    for (const int index : pixelBytes.subspan(1)) {
        // The code fills the low 12 bits, so a key is unique: index 3 after code 5 gives 12293,
        // first looked for in slot 53.
        const int key = (index << DIC_BITS) + string;
        const int slot = findSlot(key, (index << kHashShift) ^ string);
        if (htab[slot] == key) {
            string = codetab[slot];
            continue;
        }
        Output(stream, std::exchange(string, index));
        if (free_ent < 1 << DIC_BITS) {
            htab[slot] = key;
            codetab[slot] = free_ent++;
        } else {
            ResetCodeTable(stream);
        }
    }
    Output(stream, string);
}

int LZWEncoder::findSlot(int key, int slot) const {
    // Each probe goes back by `step`, wrapping round the table; slot 0 needs its own step, since
    // 5003 would lead back to itself. The search ends because 12-bit codes cannot fill all 5003
    // slots.
    const int step = slot == 0 ? 1 : DIC_SIZE - slot;
    while (htab[slot] != key && htab[slot] >= 0)
        slot += slot < step ? DIC_SIZE - step : -step;
    return slot;
}

void LZWEncoder::ResetCodeTable(std::ostream& stream) {
    // The clear code still has the old width, so it must go out before `n_bits` is reset.
    Output(stream, clearCode);
    htab.fill(-1);
    free_ent = endCode + 1;
    n_bits = initCodeSize + 1;
}

void LZWEncoder::Output(std::ostream& stream, int code) {
    cur_accum |= code << cur_bits;
    for (cur_bits += n_bits; cur_bits >= 8; cur_bits -= 8, cur_accum >>= 8)
        Write(stream, cur_accum);
    // Widens only after a code is out: when `free_ent` has reached 512, one more code is written
    // with 9 bits, and the next with 10.
    if (free_ent >= 1 << n_bits && n_bits < DIC_BITS)
        ++n_bits;
}

void LZWEncoder::Write(std::ostream& stream, std::uint32_t byte) {
    buf[bufCount++] = static_cast<char>(byte);
    if (bufCount == buf.size())
        Flush(stream);
}

void LZWEncoder::Flush(std::ostream& stream) {
    if (bufCount > 0)
        stream.put(static_cast<char>(bufCount)).write(buf.data(), static_cast<std::streamsize>(bufCount));
    bufCount = 0;
}

} // namespace Kavo::Common::GIF
