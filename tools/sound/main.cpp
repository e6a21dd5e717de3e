// pomu-sound SCORE WAV: renders a text score.

#include "tools/sound/mixdown.h"

#include <fstream>
#include <iostream>

// Exits with 2 for wrong usage and 1 for a failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pomu-sound SCORE WAV\n";
        return 2;
    }
    try {
        std::ifstream text(argv[1]);
        if (!text)
            throw std::runtime_error("cannot be read");
        // The score is parsed and mixed before writeWav runs, so a mistake in it leaves an
        // existing WAV alone.
        Sound::writeWav(argv[2], Sound::mixDown(Sound::parseScore(text)));
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << argv[1] << ": " << failure.what() << '\n';
        return 1;
    }
}
