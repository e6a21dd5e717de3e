#pragma once

#include "common/game/game_entity.h"
#include "common/ui/item.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// What the pages of the goods list and of the character book share.

namespace Kavo::Pomu::App::Home {

namespace Dat {

/// One page of a catalogue, in which every row has its fixed slot. What the player lacks leaves its slot
/// empty.
template <class Info>
struct IconsItemData {
    static constexpr int DATA_LEN = 9;

    /// For a catalogue of that many rows.
    static constexpr std::size_t pageCount(std::size_t rows) { return (rows + DATA_LEN - 1) / DATA_LEN; }

    std::array<std::optional<Info>, DATA_LEN> infos;
    /// Also of the empty slots, which show it as a silhouette.
    std::array<Engine::SpritePtr, DATA_LEN> sprIcons;
};

} // namespace Dat

namespace Cpnt {

/// The view of such a page.
class IconsItemCpn : public Quilldeck::Scroller::Common::Item {
public:
    static constexpr int kSlots = Dat::IconsItemData<int>::DATA_LEN;
    template <class T>
    using Slots = std::array<Engine::Handle<T>, kSlots>;

    virtual void OnIconClick(int no) = 0;

    /// Gets the click's message.
    Engine::Handle<Kavo::Common::Game::GameEntity> _sceneLogic;
    Slots<Engine::Ui::Button> _btnIcons;
    Slots<Engine::Ui::Image> _imgIcons;
    Slots<Engine::Ui::Image> _imgSilhouettes;
    Slots<Engine::Ui::Text> _txtNames;

protected:
    void showSlot(int no, bool isFilled, Engine::SpritePtr icon, std::string name) {
        _btnIcons[no]->setInteractable(isFilled);
        _imgIcons[no]->setEnabled(isFilled);
        _imgIcons[no]->sprite = _imgSilhouettes[no]->sprite = std::move(icon);
        _txtNames[no]->setText(std::move(name));
    }
};

} // namespace Cpnt
} // namespace Kavo::Pomu::App::Home
