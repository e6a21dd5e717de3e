#pragma once

#include "common/ui/item.h"
#include "engine/ui/text.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// A row of the present box.
class PresentBoxListItemCpn : public Quilldeck::Scroller::Common::Item {
public:
    void UpdateItem(int count, const std::any& item_data) override;

    Engine::Handle<Engine::Ui::Text> _txtTitle;
    /// The amount, of candy too.
    Engine::Handle<Engine::Ui::Text> _txtJewl;
    Engine::Handle<Engine::Ui::Text> _txtDate;
    Engine::Handle<Engine::SceneObject> _imgCandy;
    Engine::Handle<Engine::SceneObject> _imgJewel;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
