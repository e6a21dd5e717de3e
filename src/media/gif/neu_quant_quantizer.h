#pragma once

#include "engine/render/bitmap.h"

#include <array>

namespace Kavo::Common::GIF {

/// 256 colours of red, green and blue.
using Palette = std::array<std::uint8_t, 768>;

/// Learns a picture's palette with a self-organising line of 256 neurons, in integer arithmetic.
class NeuQuantQuantizer {
public:
    /// Learns from about one pixel in `sampleFactor`. The pixels must last until `Process` has returned.
    NeuQuantQuantizer(std::span<const Engine::Pixel> pixels, int sampleFactor);

    Palette Process();
    /// The palette entry nearest to a colour. Valid after `Process`.
    int Map(int red, int green, int blue) const;

private:
    static constexpr int netsize = 256;
    static constexpr int initrad = netsize >> 3;

    struct Colour {
        int red, green, blue;
    };
    struct Entry : Colour {
        int index;
    };
    using PerNeuron = std::array<int, netsize>;

    void Learn();
    int Contest(Colour colour);
    void Altersingle(int alpha, int i, Colour colour);
    void Alterneigh(int rad, int i, Colour colour);
    template <int Scale>
    void pull(int i, int strength, Colour towards);
    void Unbiasnet();
    void Inxbuild();
    Palette ColorMap() const;

    std::span<const Engine::Pixel> thepicture;
    int samplefac;

    // While learning: one array to a quantity, so that the contest runs over several neurons at a time.
    PerNeuron reds, greens, blues, bias, freq;
    std::array<int, initrad> radpower{};

    // Afterwards: the neurons sorted by green, and where the search for each green starts.
    std::array<Entry, netsize> network{};
    std::array<int, 256> netindex{};
};

} // namespace Kavo::Common::GIF
