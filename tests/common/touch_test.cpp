/*
 * Feeds simulated fingers to a touch component and compares the gestures it reports, written out
 * as short texts. The fixture registers the callback, which turns each event number into a name
 * with position and zoom; a test moves fingers, steps frames and collects the texts. Collecting
 * also empties the list, so one test can check several gestures in turn.
 */
#include "common/ui/touch_cpn.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_builders.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using Kavo::Common::UI::TouchCpn;
using testing::ElementsAre;
using enum Input::FingerEvent::Kind;

namespace {

class Gestures : public EngineTest {
protected:
    Gestures() { listen(false); }

    void listen(bool overUi) {
        touch.SetCallback({touch,
                           [this](int event, Vec3 at, float zoom) {
                               constexpr std::array kNames{"start",       "touch", "tap",
                                                           "pinch-start", "pinch", "end"};
                               // The event number is the index into the names, and at() throws for
                               // one beyond the last.
                               _events.push_back(fmt::format("{} {:.0f},{:.0f} {:.0f}", kNames.at(event),
                                                             at.x, at.y, zoom));
                           }},
                          overUi);
    }

    /// The events so far and of one more frame, without repeats.
    std::vector<std::string> events() {
        step();
        // A held finger reports in each frame. Dropping neighbouring repeats makes the result
        // independent of the number of frames, while an event that returns later is kept.
        _events.erase(std::unique(_events.begin(), _events.end()), _events.end());
        return std::exchange(_events, {});
    }

    TouchCpn& touch = create().add<TouchCpn>();

private:
    std::vector<std::string> _events;
};

TEST_F(Gestures, OnlyAShortTouchThatIsLiftedTaps) {
    drag({10, 20}, {10, 20}, 18);
    EXPECT_THAT(events(), ElementsAre("start 10,20 0", "touch 10,20 0", "tap 10,20 0"));
    drag({10, 20}, {10, 20}, 30);
    EXPECT_THAT(events(), ElementsAre("start 10,20 0", "touch 10,20 0", "end 0,0 0"));

    finger(Down, {10, 20});
    step();
    // The touch is short enough for a tap, but a cancelled finger was not lifted, so it ends
    // without one.
    Input::cancelTouches();
    step();
    EXPECT_THAT(events(), ElementsAre("start 10,20 0", "end 0,0 0"));

    touch.SetCallback({}, false);
    tap({10, 20});
    EXPECT_THAT(events(), ElementsAre());
}

TEST_F(Gestures, APinchReportsChangesOfDistanceBetweenTheFirstTwoFingers) {
    finger(Down, {100, 100});
    step();
    finger(Down, {200, 100}, 1);
    step();
    // The middle goes from 150 to (100 + 240) / 2 = 170 and the distance from 100 to 140, a zoom
    // of 40. The third finger changes nothing. Moving the first to 110 shortens the distance to
    // 130, so the next zoom is -10, measured from the last report.
    finger(Move, {240, 100}, 1);
    finger(Down, {400, 400}, 2);
    step();
    finger(Move, {110, 100});
    EXPECT_THAT(events(), ElementsAre("start 100,100 0", "pinch-start 150,100 0", "pinch 170,100 40",
                                      "pinch 175,100 -10"));

    touch.Reset();
    finger(Up, {110, 100});
    finger(Up, {400, 400}, 2);
    step();
    EXPECT_THAT(events(), ElementsAre("pinch-start 110,100 0", "start 240,100 0"));
}

TEST_F(Gestures, ATouchOnTheInterfaceCountsOnlyWhenForcedOrOnceItSlidesOff) {
    auto& button = addAt<Ui::Button>(addCanvas(), {0, 0, 100, 100});
    // The finger goes down on the button, which hides the touch, and the gesture starts where it
    // has left the button.
    drag({50, 50}, {150, 50}, 1);
    EXPECT_THAT(events(), ElementsAre("start 150,50 0", "touch 150,50 0", "tap 150,50 0"));
    listen(true);
    tap({50, 50});
    EXPECT_EQ(events().back(), "tap 50,50 0");

    listen(false);
    button.onClick.connect(button, [&] { button.object().setActive(false); });
    tap({50, 50});
    EXPECT_THAT(events(), ElementsAre()) << "the tap that closes a window must not reach what is behind it";
}

} // namespace
