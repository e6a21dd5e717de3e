#pragma once

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "tools/movie/encoder.h"

#include <cmath>
#include <functional>

namespace Testing {

enum class MovieForm {
    Packaged, ///< An .mp4 file with a steady tone.
    Bare,     ///< The pictures alone, which tell neither their times nor their length.
    Untimed,  ///< A transport stream of pictures that have lost their times.
};

/// Clears the times of a transport stream's pictures, keeping the bytes where they were as padding.
inline void dropPictureTimes(std::string& stream) {
    constexpr std::size_t kPacket = 188;
    for (std::size_t at = 0; at + kPacket <= stream.size(); at += kPacket) {
        auto* packet = reinterpret_cast<std::uint8_t*>(stream.data() + at);
        const bool startsUnit = (packet[1] & 0x40) != 0;
        std::uint8_t* unit = packet + 4 + ((packet[3] & 0x20) != 0 ? 1 + packet[4] : 0);
        if (!startsUnit || unit[0] != 0 || unit[1] != 0 || unit[2] != 1 || unit[3] != 0xE0)
            continue;
        const int times = unit[7] >> 6;
        std::fill_n(unit + 9, times == 3 ? 10 : times == 2 ? 5 : 0, std::uint8_t{0xFF});
        unit[7] &= 0x3F;
    }
}

/// Writes a 10 frames a second movie. Link movie_tool.
inline void writeMovie(const std::filesystem::path& file, int frames,
                       const std::function<Engine::Bitmap(int)>& pictureOf,
                       MovieForm form = MovieForm::Packaged) {
    Sound::Samples tone;
    if (form == MovieForm::Packaged) {
        tone.resize(Sound::kRate);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i].left = tone[i].right = .5F * std::sin(static_cast<float>(i % 100) * .0628F);
    }

    std::filesystem::create_directories(file.parent_path());
    const char* containers[] = {"mp4", "m4v", "mpegts"};
    Movie::Encoder encoder(file, pictureOf(0).width(), pictureOf(0).height(), 10, tone,
                           containers[static_cast<int>(form)]);
    for (int frame = 0; frame < frames; ++frame) {
        const Engine::Bitmap picture = pictureOf(frame);
        encoder.addFrame({&picture.at(0, 0).r, picture.pixels().size_bytes()});
    }
    encoder.finish();
    if (form == MovieForm::Untimed) {
        std::string stream = Engine::Files::readText(file);
        dropPictureTimes(stream);
        Engine::Files::replace(file, stream);
    }
}

} // namespace Testing
