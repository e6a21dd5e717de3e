/*
 * Fits 256 colours to a picture, then finds the nearest of them for a given colour. `Process` runs
 * its steps in a fixed order: `Learn` moves the neurons towards sampled pixels, `Unbiasnet` turns
 * them into whole colours, `Inxbuild` sorts these by green for `Map`, and `ColorMap` lays out the
 * palette. Each entry carries its neuron's number, so sorting does not change the palette index
 * that `Map` returns.
 */
#include "media/gif/neu_quant_quantizer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Kavo::Common::GIF {

namespace {

/// Steps through the picture; one that does not divide its length visits pixels all over it.
constexpr std::array primes{499, 491, 487, 503};
constexpr int ncycles = 100;

// The fraction bits of colours, of frequency and bias, of the radius and of the learning rate.
constexpr int netbiasshift = 4;
constexpr int intbiasshift = 16;
constexpr int intbias = 1 << intbiasshift;
constexpr int radiusbiasshift = 6;
constexpr int initalpha = 1 << 10;
constexpr int radbias = 1 << 8;
constexpr int alpharadbias = initalpha * radbias;

constexpr int gammashift = 10;
constexpr int betashift = 10;
constexpr int beta = intbias >> betashift;
constexpr int betagamma = intbias << (gammashift - betashift);
constexpr int radiusdec = 30;

// The last prime is not tested but is the fallback when the others all divide the count. For 998
// pixels, 499 divides and 491 is taken.
int samplingStep(int pixelCount) {
    if (pixelCount < primes.back())
        return 1;
    return *std::find_if(primes.begin(), primes.end() - 1,
                         [&](int prime) { return pixelCount % prime != 0; });
}

} // namespace

// A small picture is learned from all its pixels. The lower bound of 1 keeps `Learn` from dividing
// by zero.
NeuQuantQuantizer::NeuQuantQuantizer(std::span<const Engine::Pixel> pixels, int sampleFactor)
    : thepicture(pixels), samplefac(std::ssize(pixels) < primes.back() ? 1 : std::max(sampleFactor, 1)) {
    // The neurons start evenly spaced along the greys: number 10 starts at 160, which is level 10
    // with four fraction bits.
    for (int i = 0; i < netsize; ++i)
        reds[i] = greens[i] = blues[i] = i << netbiasshift;
    freq.fill(intbias / netsize);
    bias.fill(0);
}

Palette NeuQuantQuantizer::Process() {
    Learn();
    Unbiasnet();
    Inxbuild();
    return ColorMap();
}

void NeuQuantQuantizer::Learn() {
    const int count = static_cast<int>(thepicture.size());
    const int samples = count / samplefac;
    const int phaseLength = std::max(samples / ncycles, 1);
    // Sparser sampling slows the decay of the learning rate: a factor of 30 gives 39, so the first
    // phase change takes `alpha` from 1024 to 998.
    const int alphadec = 30 + (samplefac - 1) / 3;
    const int step = samplingStep(count);

    int alpha = initalpha;
    int radius = initrad << radiusbiasshift;
    int rad = 0;
    // An empty picture has no samples, so the remainder by a `count` of zero is never taken.
    for (int sample = 0, position = 0; sample < samples; ++sample, position = (position + step) % count) {
        if (sample % phaseLength == 0) {
            if (sample > 0) {
                alpha -= alpha / alphadec;
                radius -= radius / radiusdec;
            }
            rad = radius >> radiusbiasshift;
            // A radius of 1 would reach no neighbour, so it counts as 0, which also leaves the
            // table below untouched.
            rad = rad <= 1 ? 0 : rad;
            // The pull weakens with the square of the distance: for a `rad` of 32, a neuron 16
            // away gets 192/256 of `alpha`. Even the largest entry, 2^18, times the largest colour
            // difference, 4080, fits an int.
            for (int i = 0; i < rad; ++i)
                radpower[i] = alpha * ((rad * rad - i * i) * radbias / (rad * rad));
        }
        const Engine::Pixel& pixel = thepicture[position];
        const Colour colour{pixel.r << netbiasshift, pixel.g << netbiasshift, pixel.b << netbiasshift};
        const int winner = Contest(colour);
        Altersingle(alpha, winner, colour);
        Alterneigh(rad, winner, colour);
    }
}

// Finds two neurons: the truly nearest one, whose frequency is raised, and the winner after bias,
// which is returned to be moved. The bias favours neurons that are seldom nearest, so that they
// too find colours to stand for.
int NeuQuantQuantizer::Contest(Colour colour) {
    // With the neuron's number in the low byte, one minimum finds the first of the nearest without a branch.
    int nearest = INT_MAX;
    int winner = INT_MAX;
    for (int i = 0; i < netsize; ++i) {
        const int distance = std::abs(colour.red - reds[i]) + std::abs(colour.green - greens[i]) +
                             std::abs(colour.blue - blues[i]);
        const int biased = distance - (bias[i] >> (intbiasshift - netbiasshift));
        // Distance 5 at neuron 7 gives 1287, whose low byte is 7 again. The mask also recovers the
        // number from a negative biased distance.
        nearest = std::min(nearest, distance * netsize + i);
        winner = std::min(winner, biased * netsize + i);
        // A frequency of 2048 loses 2 and its bias gains 2048; below 1024 neither changes.
        const int betafreq = freq[i] >> betashift;
        freq[i] -= betafreq;
        bias[i] += betafreq << gammashift;
    }
    freq[nearest & (netsize - 1)] += beta;
    // This takes 65536 off the bias, which makes the neuron seem 16 units, or one colour level,
    // farther away next time.
    bias[nearest & (netsize - 1)] -= betagamma;
    return winner & (netsize - 1);
}

template <int Scale>
void NeuQuantQuantizer::pull(int i, int strength, Colour towards) {
    // Multiplying first keeps the precision: at half strength, 160 pulled towards 80 becomes 120.
    // The division rounds towards zero, so a neuron does not overshoot.
    reds[i] -= strength * (reds[i] - towards.red) / Scale;
    greens[i] -= strength * (greens[i] - towards.green) / Scale;
    blues[i] -= strength * (blues[i] - towards.blue) / Scale;
}

void NeuQuantQuantizer::Altersingle(int alpha, int i, Colour colour) {
    pull<initalpha>(i, alpha, colour);
}

// Reaches `rad - 1` neurons to either side, cut off at the ends of the line. The winner itself is
// left to `Altersingle`.
void NeuQuantQuantizer::Alterneigh(int rad, int i, Colour colour) {
    for (int j = i + 1; j < std::min(i + rad, netsize); ++j)
        pull<alpharadbias>(j, radpower[j - i], colour);
    for (int k = std::max(i - rad + 1, 0); k < i; ++k)
        pull<alpharadbias>(k, radpower[i - k], colour);
}

void NeuQuantQuantizer::Unbiasnet() {
    for (int i = 0; i < netsize; ++i)
        network[i] = {{reds[i] >> netbiasshift, greens[i] >> netbiasshift, blues[i] >> netbiasshift}, i};
}

void NeuQuantQuantizer::Inxbuild() {
    // A selection sort: the order that it leaves equal greens in decides ties in the search.
    int previous = 0;
    int start = 0;
    // Closes a run of equal greens: its own green points to the middle of the run, and the unused
    // greens after it to the start of the next. If green 10 fills places 4 to 7 and 15 follows, 10
    // maps to 6, and 11 to 14 map to 8.
    const auto closeRun = [&](int end, int nextGreen) {
        netindex[previous] = (start + end) >> 1;
        std::fill(netindex.begin() + previous + 1, netindex.begin() + nextGreen, end);
        previous = nextGreen;
        start = end;
    };
    for (int i = 0; i < netsize; ++i) {
        std::swap(network[i],
                  *std::ranges::min_element(network.begin() + i, network.end(), {}, &Entry::green));
        if (network[i].green != previous)
            closeRun(i, network[i].green);
    }
    // The last run has no successor, so the greens above it point to the last neuron.
    closeRun(netsize - 1, 256);
}

Palette NeuQuantQuantizer::ColorMap() const {
    Palette palette{};
    for (const Entry& entry : network) {
        palette[3 * entry.index] = entry.red;
        palette[3 * entry.index + 1] = entry.green;
        palette[3 * entry.index + 2] = entry.blue;
    }
    return palette;
}

int NeuQuantQuantizer::Map(int red, int green, int blue) const {
    // Farther than two colours can be apart (765), so the first entry considered is taken and -1
    // is not returned.
    int best = 1000;
    int answer = -1;
    const auto consider = [&](const Entry& entry) {
        const int distance =
            std::abs(entry.green - green) + std::abs(entry.red - red) + std::abs(entry.blue - blue);
        // Only a strictly smaller distance replaces the answer, so a tie goes to the entry met
        // first.
        answer = distance < best ? entry.index : answer;
        best = std::min(best, distance);
    };
    // Outwards in both directions, each until green alone is too far off.
    for (int up = netindex[green], down = up - 1; up < netsize || down >= 0;) {
        // The entries are sorted by green, so once this one is too far off in green, the rest on
        // its side are too.
        if (up < netsize && network[up].green - green < best)
            consider(network[up++]);
        else
            up = netsize;
        if (down >= 0 && green - network[down].green < best)
            consider(network[down--]);
        else
            down = -1;
    }
    return answer;
}

} // namespace Kavo::Common::GIF
