#pragma once

#include "common/ui/infinite_scroll.h"
#include "common/ui/popup.h"
#include "common/ui/toast.h"
#include "common/ui/touch_cpn.h"
#include "home/goods/goods_icons_item.h"
#include "screens/paging/paging_cpn.h"

namespace Kavo::Pomu::App::Home {

class Home;

namespace Ctrl {

/// The player's goods: their pages, one item's details, and placing it in the dome or putting it away.
///
/// Entered by `MENU_ON_GOODS`, `GOODS_SELECT_ON_FROM_GACHA_RESULT`, or `CHARA_BOOK_ON_GOTO_GOODS_DESC` with a
/// goods id. It answers the home scene with `ON_CTRL_BACK` or, when the book sent it, with
/// `GOODS_SELECT_ON_GOTO_CHARA_DESC`. The tutorial's controller shares its object.
class GoodsSelectCtrl : public Kavo::Common::Game::GameEntity {
    template <class T>
    using Handle = Engine::Handle<T>;
    using GameMsg = Kavo::Common::Game::GameMsg;
    using Routine = Engine::Routine;
    using Image = Engine::Ui::Image;
    using Text = Engine::Ui::Text;
    using Popup = Kavo::Common::UI::UiPopupCpn;

public:
    using Pages = std::vector<Dat::GoodsIconsItemData>;

    // The toasts.
    static constexpr const char* kPlaced = "設置しました";
    static constexpr const char* kPutAway = "撤去しました";

    Routine Init();
    void onStart() override;

    Handle<Home> _sceneLogic;
    Handle<Engine::SceneObject> _domeTran;
    Handle<Engine::Camera> _cam;
    Handle<Kavo::Common::UI::TouchCpn> _touchCpn;
    Handle<Kavo::Common::UI::UiToastCpn> _tostCpn;

    // The list.
    Handle<Popup> _popGoodsSelect;
    Handle<Cpnt::PagingCpn> _pnlPaging;
    Handle<Quilldeck::Scroller::InfiniteScroll> _scrGoods;

    // One item's details.
    Handle<Popup> _popGoodsSelectDetail;
    Handle<Text> _txtGoodsName;
    Handle<Text> _txtGoodsDesc;
    Handle<Text> _txtGoodsLvl;
    Handle<Image> _imgGoodsLvlBar;
    Handle<Image> _imgGoodsIcon;
    Handle<Engine::Ui::Button> _btnGoodsSet;
    Handle<Engine::Ui::Button> _btnGoodsPutAway;
    Handle<Image> _imgGreatIcon;
    Handle<Text> _textGreat;
    Handle<Image> _imgItemBackground;
    Engine::SpritePtr _imgItemBackgroundSprite;
    Engine::SpritePtr _imgGreatItemBackgroundSprite;

    // The choice of a position.
    Handle<Engine::Ui::Box> _canvasRoot;
    Handle<Engine::SceneObject> _pnlGoodsDome;
    Handle<Image> _imgChosenIcon;
    /// By position. The arrows are their children.
    std::vector<Handle<Image>> _imgGoodsSetRings;
    std::vector<Handle<Engine::SceneObject>> _tutorialArrows;
    /// The questions for an empty position and for a taken one.
    Handle<Popup> _popGoodsNotice;
    Handle<Popup> _popGoodsAlert;
    Handle<Image> _imgGoodsNoticeIcon;
    /// The goods that stand there, then the chosen ones.
    std::array<Handle<Image>, 2> _imgGoodsAlertIcons;
    std::array<Handle<Image>, 2> _imgGoodsAlertIconsBackground;

private:
    Routine IdleState();
    Routine GoodsSelectState();
    Routine GoodsInfoPopupState();
    Routine GoodsPositionState();
    Routine GoodsPutAwayState();
    Routine LateState();

    /// Builds the pages into an empty list, or refills them.
    void MakeGoodsSelectItemList(Pages& lst);
    void refreshPages();
    void PerformGoodsSelectChangePage(int page);
    /// Opens the details, and says whether the item is placed.
    bool PerformMyPropInfo(int prop_id);

    void OnTouch(int t_ev, Engine::Vec3 pos, float zoom);
    Routine SetupGoodsOperationBefore();
    Routine SetupGoodsOperationAfter();
    void AdjustGoodsSelectRingPos();
    /// Asks, places, and calls back whether the choice of a position is over.
    Routine PerformGoodsSetPopup(int prop_pos_id, Engine::Callback<void(bool)> cb);
    Routine PerformGoodsPutAway();

    Handle<Popup> fillQuestion(int position);
    /// The chosen item in the place of what stands there, or that again.
    void showPreview(int position, bool isShown);
    void showTutorialArrows(bool areShown);
    /// The server call, and what shows its outcome. Position -1 puts the item away.
    Routine setGoods(int position, std::string toast, Engine::Callback<void(bool)> succeeded);
    Routine leavePositionChoice();
    /// To the book if that sent the player here, else to the list.
    void goBack();
    void handBack(int message);
    Engine::SpritePtr iconOf(int propId) const;
    Engine::SpritePtr groundOf(int propId) const;

    IdMap<MyPropInfo> _myPropDic;
    std::shared_ptr<Pages> _itemGoodsSelectLst;
    SpriteTable _goodsSprDic;
    int _lastSelectPropId = 0;
    /// The model of the item being placed, kept hidden until the player has said yes.
    Handle<Engine::SceneObject> _selectedPropGobj;
    bool _isFromCharaProf = false;
};

} // namespace Ctrl
} // namespace Kavo::Pomu::App::Home
