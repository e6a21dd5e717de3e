#pragma once

#include "common/ui/item.h"
#include "data/const.h"
#include "data/player/records.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/triggers.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// A page of the profiles, with its three tabs. Its record is a `MyCharaInfo`.
class CharaProfileItemCpn : public Quilldeck::Scroller::Common::Item {
    template <class T>
    using Handle = Engine::Handle<T>;
    template <class T, std::size_t Count>
    using Handles = std::array<Handle<T>, Count>;
    using Button = Engine::Ui::Button;
    using Image = Engine::Ui::Image;
    using Text = Engine::Ui::Text;

public:
    static constexpr int TAB_STATE_DESC = 0;
    static constexpr int TAB_STATE_GOODS = 1;
    static constexpr int TAB_STATE_ALBUM = 2;
    static constexpr int kDescLines = 3;
    static constexpr int kGoodsSlots = std::tuple_size_v<decltype(MyCharaInfo::havePropIds)>;
    static constexpr int kAlbumSlots = Const::ALBUM_LIMIT_EVERY_CHARACTER;

    /// Shows the description, unless a tab has just been chosen.
    void UpdateItem(int count, const std::any& dat) override;

    int charaId() const { return _charaId; }

    // The tab changes with the update that the book answers with.
    void OnTabDesc() { PerformTabChange(TAB_STATE_DESC); }
    void OnTabGoods() { PerformTabChange(TAB_STATE_GOODS); }
    void OnTabAlbum() { PerformTabChange(TAB_STATE_ALBUM); }
    void PerformTabChange(int type);
    /// Flips the switch at once; the server's answer then redraws it.
    void OnFavClick();
    void OnAlbumIconClick(int no);

    void onEnable() override;
    void onDisable() override;

    /// Gets the page's messages.
    Handle<Kavo::Common::Game::GameEntity> _mainCtrl;
    Handle<Engine::SceneObject> _pnlCharaGoods, _pnlCharaDesc, _pnlCharaAlbum;

    Handle<Common::InputFieldCpn> _txtCharaName;
    Handle<Text> _txtCharaSkill, _txtCharaSkillVal;
    Handle<Text> _txtCharaVisited, _txtCharaFound;
    /// The first shows for the favourite, the second for any other.
    Handle<Button> _btnCharaFav, _btnCharaNonFav;
    Handles<Text, kDescLines> _txtCharaDesc;
    /// Over the lines that are still locked.
    Handles<Image, kDescLines> _imgCharaDescQ;
    Handle<Image> _imgFavPropIcon;

    Handles<Button, kGoodsSlots> _btnProps;
    Handles<Image, kGoodsSlots> _imgPropIcons, _imgPropQuestions;

    Handles<Image, kAlbumSlots> _imgPicFrame, _imgPhoto, _imgTypeMovie;
    Handles<Button, kAlbumSlots> _imgButtons;
    Engine::SpritePtr _spriteNormalFrame, _spriteDsiableFrame;

private:
    void showDescription(const MyCharaInfo& info);
    void showGoods(const MyCharaInfo& info);
    void showFavourite(bool isFav);
    void showPanel(int tab);
    void SwitchTab();

    Engine::Routine LoadAlbumImage(int id);
    void frameSlot(int no, bool hasPhoto, bool isMovie);
    void dropPicture(int no);

    int _tabState = TAB_STATE_DESC;
    int _charaId = -1;
    /// The photo of each slot that has one.
    std::vector<std::string> _AlbumPathLst;
    Engine::Task _loadAlbumImageCorn;
    /// The tab or the creature has changed since the last update.
    bool _isChangedTab = false;
    /// The thumbnail that each slot already shows.
    std::array<std::string, kAlbumSlots> _poolThumbPath;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
