#pragma once

#include "engine/core/files.h"

namespace Testing {

/// How many frames a GIF of the game's writer has, by the control block that opens each.
inline int framesOfGif(Engine::ByteView gif) {
    const std::string_view text = Engine::asText(gif), block("\x00\x21\xF9\x04", 4);
    int frames = 0;
    for (auto at = text.find(block); at != text.npos; at = text.find(block, at + 1))
        ++frames;
    return text.ends_with(';') ? frames : 0;
}

} // namespace Testing
