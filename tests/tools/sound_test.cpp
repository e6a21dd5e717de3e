/*
 * Feeds short scores through the parser and checks the mixed samples, or the text of the exception
 * for a faulty score.
 */
#include "tools/sound/mixdown.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace Sound;

namespace {

Score parse(const std::string& text) {
    std::istringstream stream(text);
    return parseScore(stream);
}

TEST(Sound, ANoteSoundsAtItsPitchAndTime) {
    // At tempo 60 the rest lasts one second, so the samples up to `kRate` must be silent and the
    // note fills the next second.
    const Samples mix = mixDown(parse("tempo 60  track flute 1 0  -:1 A#4"));
    int cycles = 0;
    for (int i = 1; i < 2 * kRate; ++i) {
        ASSERT_TRUE(i > kRate || mix[i].left == 0);
        // A rise through zero happens once a cycle, so the count over one second is the pitch: A#4
        // is about 466 Hz.
        cycles += mix[i - 1].left < 0 && mix[i].left >= 0;
    }
    EXPECT_NEAR(cycles, 466, 3);
}

TEST(Sound, ALoopSoundsAsIfItHadBeenPlayingBefore) {
    const std::string tune = "reverb .4  track musicbox 1 0  C4:3.5 E4+G4:.5 |";
    // The second round of `twice` carries the reverb left over from its first, and a single round
    // must already sound like that.
    const Samples once = mixDown(parse("loop 1 " + tune)), twice = mixDown(parse("loop 2 " + tune));
    ASSERT_EQ(once.size(), 2U * kRate);
    for (std::size_t i = 0; i < once.size(); ++i)
        ASSERT_NEAR(once[i].left, twice[once.size() + i].left, .002) << i;
}

TEST(Sound, MistakesInAScoreAreNamed) {
    // The last score ends without a bar line, so its mistake belongs to the track and not to a
    // line.
    const std::pair<const char*, const char*> mistakes[] = {
        {"track kazoo 1 0", "line 1: there is no instrument 'kazoo'"},
        {"track bass 1 0\nC4:3 |", "line 2: a bar does not have four beats"},
        {"track bass 1 0\nH4", "line 2: 'H4' is not a note"},
        {"loop 1 track bass 1 0 C4:3", "the bass track does not fill the loop"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { parse(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(mistake.second)));
}

} // namespace
