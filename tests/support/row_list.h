#pragma once

#include "common/ui/item_controllers.h"
#include "engine/ui/text.h"
#include "tests/support/ui_builders.h"

#include <numeric>

namespace Testing {

/// Shows a row whose record is an int.
struct NumberItem : Quilldeck::Scroller::Common::Item {
    void UpdateItem(int /*count*/, const std::any& record) override {
        object().require<Engine::Ui::Text>().setText(std::to_string(std::any_cast<int>(record)));
    }
};

/// The records 0 .. count - 1.
inline std::vector<int> numbers(int count) {
    std::vector<int> records(static_cast<std::size_t>(count));
    std::iota(records.begin(), records.end(), 0);
    return records;
}

/// An unbuilt list of rows of 100 by 100, in a masked scroll view of 300 by 300 at the screen's corner.
template <class Controller>
Quilldeck::Scroller::InfiniteScroll& addRowList() {
    using namespace Engine;
    auto& view = addAt<Ui::ScrollView>(addCanvas(), {0, 0, 300, 300});
    view.object().add<Ui::Mask>();
    SceneObject& content = view.object().createChild("List", [](SceneObject& object) {
        object.add<Controller>();
        object.add<Quilldeck::Scroller::InfiniteScroll>().ItemBase = [](SceneObject& parent) -> SceneObject& {
            SceneObject& row = parent.createChild("Row");
            row.add<Ui::Text>().box().place(Ui::kCenter, {100, 100});
            row.add<NumberItem>();
            return row;
        };
    });
    return content.require<Quilldeck::Scroller::InfiniteScroll>();
}

} // namespace Testing
