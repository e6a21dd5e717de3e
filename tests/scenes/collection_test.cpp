/*
 * Sets page numbers on a page indicator directly and compares its text and its two arrows.
 */
#include "scenes/kit/collection.h"
#include "tests/scenes/kit_fixture.h"

namespace {

using namespace Scenes;
using CollectionTest = Testing::KitTest;

TEST_F(CollectionTest, TheIndicatorPointsOnlyWhereThereAreMorePages) {
    // Pages count from 0 and the text from 1, padded to two digits: page 2 of 3 reads 03/03, and
    // page 99 of 120 reads 100/120. No pages at all still read 01/00, without arrows.
    const struct {
        int page, count;
        const char* text;
        bool left, right;
    } cases[] = {{0, 3, "01/03", false, true},
                 {2, 3, "03/03", true, false},
                 {0, 1, "01/01", false, false},
                 {0, 0, "01/00", false, false},
                 {99, 120, "100/120", true, true}};
    const auto paging = pageIndicator(stage.ui, pages(stage.ui, "Pages", [](Node) {}));
    for (const auto& [page, count, text, left, right] : cases) {
        paging->Set(page, count);
        EXPECT_EQ(paging->_txtPage->text(), text);
        EXPECT_EQ(paging->_imgArrowLeft->object().activeSelf(), left) << text;
        EXPECT_EQ(paging->_imgArrowRight->object().activeSelf(), right) << text;
    }
}

} // namespace
