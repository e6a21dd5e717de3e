#include "tests/journeys/journey.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using Tour = Testing::Journey;

TEST_F(Tour, ReachesEveryScreenWithoutAnError) {
    const std::string answers = playEarlier(script("tour.drive"));

    // The script cannot wait for what luck brings, so it only looks.
    EXPECT_THAT(answers, HasSubstr("Go home")) << "no prize from the treasure box";
    EXPECT_THAT(answers, HasSubstr("It turned deluxe!")) << "no grade-up";
}

} // namespace
