/*
 * Drives scrolling lists with simulated fingers and a wheel, then checks which row texts are
 * visible and where the content came to rest. A test adds a list with a looping or a bounded
 * controller, sets the direction if it is not vertical, gives it rows through Init and pulls it. A
 * row takes up 100 units and the view shows three, so a position divided by -100 is the row at the
 * start of the view. The later tests add a sticker, which settles the list on whole rows, and
 * nested views that share drags with the list.
 */
#include "common/ui/scroll_rect_multiple.h"
#include "common/ui/scroll_rect_sticker.h"
#include "engine/ui/inspect.h"
#include "tests/support/engine_test.h"
#include "tests/support/row_list.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Kavo::Common::UI;
using namespace Quilldeck::Scroller;
using namespace Testing;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Looping = Quilldeck::Scroller::Common::ItemControllerNormal;
using Bounded = Limited::ItemControllerLimited;
using enum Input::FingerEvent::Kind;

namespace {

class List : public EngineTest {
protected:
    /// Moves the content by exactly `distance`, lets go without a fling, and waits for it to come to rest.
    void pull(Vec2 distance) {
        const Vec2 start(150, 150);
        // The view uses up the first 16 units to recognise the drag, so they are travelled in
        // addition to the distance and do not move the content. The direction is normalised, hence
        // the distance must not be zero.
        const Vec2 taken = start + glm::normalize(distance) * 16.F;
        finger(Down, start);
        for (const Vec2 point : {taken, taken + distance}) {
            step();
            finger(Move, point);
        }
        // Holding the finger still lets the speed of the last move die away; lifting it at once
        // would fling the content on.
        step(40);
        finger(Up, taken + distance);
        step(120);
    }
};

TEST_F(List, ALoopingListWrapsBothWaysAndReportsPages) {
    InfiniteScroll& list = addRowList<Looping>();
    std::vector<int> pages;
    list.Init(numbers(5), false, {list, [&](int page) { pages.push_back(page); }});
    pull({0, -100});
    EXPECT_THAT(Ui::visibleTexts(), UnorderedElementsAre("4", "0", "1"));
    // The list stands one row before the start, so 13 rows on is row 12, and 12 modulo 5 is 2.
    pull({0, 1300});
    EXPECT_THAT(Ui::visibleTexts(), UnorderedElementsAre("2", "3", "4"));
    // A page is reported when the nearest row changes: 70 units on from row 2 is nearer to row 3,
    // and another 10 changes nothing. SetPage(-5) wraps to row 0.
    pull({0, 70});
    pull({0, 10});
    list.SetPage(-5);
    step();
    EXPECT_THAT(Ui::visibleTexts(), UnorderedElementsAre("0", "1", "2"));
    EXPECT_THAT(pages, ElementsAre(4, 2, 3, 0));
    EXPECT_EQ(list.object().children().size(), 9);
}

TEST_F(List, ABoundedListIsAlwaysAsLongAsItsRows) {
    InfiniteScroll& list = addRowList<Bounded>();
    list.Init(numbers(5));
    pull({0, 5000});
    EXPECT_THAT(Ui::visibleTexts(), UnorderedElementsAre("2", "3", "4"));

    list.UpdateAllItems(numbers(20));
    pull({0, 5000});
    EXPECT_THAT(Ui::visibleTexts(), UnorderedElementsAre("17", "18", "19"));

    // The list rests at row 17 and now has a single row, so it has to come back by itself. With
    // nothing left to scroll, the scroll rect is switched off.
    list.UpdateAllItems(numbers(1));
    step();
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("0"));
    EXPECT_FALSE(list.scrollRect->enabled());
}

TEST_F(List, AsksForMoreRowsOnceWhenEmptyAndOnceNearEachEnd) {
    InfiniteScroll& list = addRowList<Bounded>();
    int asked = 0;
    list.onAdditionalItem.connect(list, [&](int, SceneObject&) { ++asked; });
    // Jumps to a row and returns the requests made since the last call; the exchange resets the
    // counter, so the checks do not add up.
    const auto askedAt = [&](int row) {
        list.setAnchoredPosition(-100.F * static_cast<float>(row));
        step(3);
        return std::exchange(asked, 0);
    };
    list.Init({});
    EXPECT_EQ(askedAt(0), 1);
    list.Init(numbers(30));
    EXPECT_EQ(askedAt(0), 1) << "a second Init only arms the event";

    list.UpdateAllItems(numbers(30));
    EXPECT_EQ(askedAt(22), 0);
    // The request comes seven rows before the end, at 30 - 7 = 23, and is not repeated further on.
    // UpdateAllItems arms it again, and with 40 rows it comes at 40 - 7 = 33.
    EXPECT_EQ(askedAt(23), 1);
    EXPECT_EQ(askedAt(26), 0);
    list.UpdateAllItems(numbers(40));
    EXPECT_EQ(askedAt(32), 0);
    EXPECT_EQ(askedAt(33), 1);
}

TEST_F(List, AForcedInitStartsAfreshAndSharedRecordsStayLive) {
    InfiniteScroll& list = addRowList<Bounded>();
    list.direction = InfiniteScrollDirection::Horizontal;
    list.UpdateAllItems(numbers(30));
    // Rows given before the first Init are not shown.
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre());
    list.Init(numbers(30));
    pull({-1500, 0});

    const auto records = std::make_shared<std::vector<int>>(numbers(20));
    list.Init(records, true);
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("0", "1", "2"));
    // The list reads the shared records as it draws, so the change shows without another call. Its
    // length stays that of 20 rows until it is updated: bounded by 12 rows, it would stop at row 9
    // and show three of them.
    records->resize(12);
    records->back() = 77;
    pull({-1000, 0});
    EXPECT_THAT(Ui::visibleTexts(), UnorderedElementsAre("10", "77"));
}

TEST_F(List, AStickerBringsItToRestOnARow) {
    InfiniteScroll& list = addRowList<Bounded>();
    list.Init(numbers(4));
    // The view is made one row high, because with three rows in view the last of four could never
    // come to rest at its start.
    list.scrollRect->box().place(Ui::kBottomLeft, {300, 100}, {0, 100});
    auto& sticker = list.scrollRect->object().add<ScrollRectSticker>();
    // Start row, pull and expected row: 30 units are enough to go on by one row, 3 are not, and at
    // either end the list stays where it is. A pull of -98 from row 2 returns to row 2.
    for (const auto& [from, distance, to] : std::initializer_list<std::array<int, 3>>{
             {2, 30, 3}, {2, 3, 2}, {2, -30, 1}, {2, -98, 2}, {3, 60, 3}, {0, -60, 0}}) {
        // The sticker is off while SetPage places the list, so that it does not take part in the
        // jump, and is given its waiting time before the pull.
        sticker.setEnabled(false);
        list.SetPage(from);
        sticker.setEnabled(true);
        step(ScrollRectSticker::WAIT_DEFAULT);
        pull({0, distance});
        EXPECT_NEAR(list.AnchoredPosition(), -100 * to, 0.5) << from << " pulled by " << distance;
    }
    Input::post(Input::WheelEvent{-1, Screen::toDevice({150, 150})});
    step(120);
    EXPECT_NEAR(list.AnchoredPosition(), -100, 0.5);
}

TEST_F(List, AnInnerViewHandsDragsAcrossItsAxisToTheOuterOne) {
    InfiniteScroll& list = addRowList<Looping>();
    list.direction = InfiniteScrollDirection::Horizontal;
    list.Init(numbers(4));
    SceneObject& outer = list.scrollRect->object();
    outer.add<ScrollRectSticker>();
    const auto& inner =
        outer
            .createChild(
                "Inner",
                [&](SceneObject& object) {
                    auto& view = object.add<ScrollRectMultiple>();
                    view._relayTarget = outer;
                    view.content =
                        Ui::Box::of(object.createChild("Content")).setPivot(Ui::kTop).dock(Ui::kTop, 1000);
                })
            .require<ScrollRectMultiple>();
    step(ScrollRectSticker::WAIT_DEFAULT);

    // The inner view scrolls vertically and the list horizontally, and the longer part of a drag
    // decides who gets it. This one moves the inner view by 60. The next is mostly horizontal, so
    // the list moves by 60 and the sticker completes the row to 100.
    pull({-40, 60});
    EXPECT_NEAR(inner.content->anchoredPosition().y, 60, 0.5);
    EXPECT_EQ(list.AnchoredPosition(), 0);
    pull({-60, 40});
    EXPECT_NEAR(inner.content->anchoredPosition().y, 60, 0.5);
    EXPECT_NEAR(list.AnchoredPosition(), -100, 0.5);
}

TEST_F(List, AnInnerViewOnBothAxesTakesEveryDragItself) {
    InfiniteScroll& list = addRowList<Looping>();
    list.direction = InfiniteScrollDirection::Horizontal;
    list.Init(numbers(4));
    SceneObject& outer = list.scrollRect->object();
    outer.add<ScrollRectSticker>();
    const auto& inner = outer
                            .createChild("Inner",
                                         [&](SceneObject& object) {
                                             auto& view = object.add<ScrollRectMultiple>();
                                             view._relayTarget = outer;
                                             view.horizontal = true;
                                             view.content = Ui::Box::of(object.createChild("Content"))
                                                                .setPivot(Ui::kTopLeft)
                                                                .place(Ui::kTopLeft, {1000, 1000});
                                         })
                            .require<ScrollRectMultiple>();
    step(ScrollRectSticker::WAIT_DEFAULT);

    // Both pulls go left and up, where content pinned to the top left has room, so the full
    // distance must show on both axes and nothing may reach the list.
    for (const Vec2 distance : {Vec2(-40, 60), Vec2(-60, 40)}) {
        const Vec2 before = inner.content->anchoredPosition();
        pull(distance);
        EXPECT_NEAR(glm::distance(inner.content->anchoredPosition() - before, distance), 0, 0.5)
            << distance.x;
        EXPECT_EQ(list.AnchoredPosition(), 0);
    }
}

} // namespace
