/*
 * Opens a list panel with rows of text and compares the texts on screen. The fixture puts the
 * panel together by hand, with a popup window, a scroller and NameRow as its row.
 */
#include "screens/list/list_panel.h"
#include "tests/scenes/kit_fixture.h"

namespace {

using namespace Scenes;
using Kavo::Pomu::App::Common::Cpnt::UiListPanelCpn;
using testing::ElementsAre;

struct NameRow : Quilldeck::Scroller::Common::Item {
    // The row has to hold exactly a std::string; any other type makes any_cast throw.
    void UpdateItem(int /*count*/, const std::any& row) override {
        text->setText(std::any_cast<std::string>(row));
    }
    Handle<Ui::Text> text;
};

class ListPopup : public Testing::KitTest {
protected:
    ListPopup() {
        const auto window = popup(stage.ui, "Rows", {.height = 400});
        panel = window.add<UiListPanelCpn>();
        panel->_scroller =
            list(window, "List", 80, [](Node view) { view.add<NameRow>().text = label(view, ""); });
        // Comes after the scroller has been assigned.
        panel->Setup();
    }

    void open(std::vector<std::string> names) {
        // The routine is left running, so the list stays open when this returns.
        entity.start(panel->OpenEnum(std::move(names)));
        step(kSettle);
    }

    Handle<UiListPanelCpn> panel;
};

TEST_F(ListPopup, ShowsTheRowsItIsOpenedWith) {
    open({"Meadow", "Seaside"});
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("Meadow", "Seaside"));
    open({"Seaside", "Meadow", "Forest"}); // While it is open.
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("Seaside", "Meadow", "Forest"));

    entity.start(panel->CloseEnum());
    step(kSettle);
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre());
    // Rows from the earlier openings must not come back.
    open({"Forest"});
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("Forest"));
}

} // namespace
