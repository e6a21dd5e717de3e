#include "data/pomu_data.h"
#include "tests/journeys/journey.h"

namespace {

using namespace Kavo::Pomu::App;
using HomeJourney = Testing::Journey;

TEST_F(HomeJourney, Guest) {
    arriveAsGuest();
    EXPECT_GT(PomuData::foodAmt(), 95);
    play("press Menu\npress How to\npress Close\npress Menu");
}
TEST_F(HomeJourney, Platform) {
    arriveOnPlatform();
    play("press Menu");
}

} // namespace
