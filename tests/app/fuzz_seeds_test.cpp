/*
 * Runs each listed fuzz target on its own seeds, as they are and then changed, and on empty input,
 * which it must refuse.
 */
#include "tests/fuzz/target.h"

#include <gtest/gtest.h>

namespace {

class FuzzTarget : public testing::TestWithParam<const char*> {};

// A target whose seeds are refused would search only the outermost check.
TEST_P(FuzzTarget, AcceptsItsSeedsAndSurvivesThemChanged) {
    const Fuzz::TargetPtr target = Fuzz::kTargets.at(GetParam())();
    // Changes bytes by a fixed rule, so that runs repeat: the first half is kept, and 9 bytes
    // become 4.
    Fuzz::Mutator mutator(1, [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); });
    const std::vector<std::string> seeds = target->seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        EXPECT_TRUE(target->run(seed)) << "seed " << &seed - seeds.data();
        // The result is not checked, since a changed seed may be accepted or refused. It is enough
        // that the call returns.
        target->run(target->mutate(seed, mutator));
    }
    EXPECT_FALSE(target->run(""));
}

// Each name is looked up in `kTargets` and also ends the test's name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FuzzTarget,
                         testing::Values("packet", "answers", "manifest", "bundle", "model", "picture",
                                         "page"),
                         [](const auto& test) { return test.param; });

} // namespace
