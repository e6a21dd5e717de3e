/*
 * Reads fixed-size frames from standard input until it runs out and streams them as a GIF to
 * standard output.
 */
#include "media/gif/gif_encoder.h"

#include <CLI/CLI.hpp>

using namespace Kavo::Common::GIF;

namespace {

int fail(const char* why) {
    std::cerr << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    float fps = 0;
    CLI::App commandLine("Turns raw RGBA frames, top row first, from standard input into a looping GIF.");
    commandLine.add_option("WIDTH", width)->required()->check(CLI::Range(1, Engine::Bitmap::kMaxSide));
    commandLine.add_option("HEIGHT", height)->required()->check(CLI::Range(1, Engine::Bitmap::kMaxSide));
    commandLine.add_option("FPS", fps)->required()->check(CLI::Range(0.01, 100.0));
    CLI11_PARSE(commandLine, argc, argv);
    // Comes before any reading or writing, since the switch is only dependable on unused streams.
    std::ios::sync_with_stdio(false);

    GIFEncoder encoder(std::cout);
    encoder.repeat = 0;
    encoder.setFPS(fps);
    encoder.Start();

    GIFImage frame(width, height);
    // A view of the frame's own pixels, so each read refills the picture that AddFrame takes.
    const auto bytes = std::as_writable_bytes(frame.Pixels());
    int frames = 0;
    for (; std::cin.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)); ++frames)
        encoder.AddFrame(frame);
    encoder.Finish();

    // A clean end leaves a count of zero. At 2 x 2 a frame is 16 bytes, so 40 bytes give two
    // frames and a count of 8.
    if (frames == 0 || std::cin.gcount() != 0)
        return fail("The input is not a whole number of frames of that size.");
    return std::cout ? 0 : fail("The GIF could not be written.");
}
