#pragma once

#include "engine/render/bitmap.h"
#include "tools/movie/encoder.h"

#include <cmath>
#include <functional>

namespace Testing {

/// Writes a 10 frames a second movie with a steady tone. Link movie_tool.
inline void writeMovie(const std::filesystem::path& file, int frames,
                       const std::function<Engine::Bitmap(int)>& pictureOf) {
    Sound::Samples tone(Sound::kRate);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i].left = tone[i].right = .5F * std::sin(static_cast<float>(i % 100) * .0628F);

    std::filesystem::create_directories(file.parent_path());
    Movie::Encoder encoder(file, pictureOf(0).width(), pictureOf(0).height(), 10, tone);
    for (int frame = 0; frame < frames; ++frame) {
        const Engine::Bitmap picture = pictureOf(frame);
        encoder.addFrame({&picture.at(0, 0).r, picture.pixels().size_bytes()});
    }
    encoder.finish();
}

} // namespace Testing
