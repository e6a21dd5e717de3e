#pragma once

#include "common/components/camera_switch_cpn.h"
#include "common/ui/covers.h"
#include "common/ui/infinite_scroll.h"
#include "common/ui/popup.h"
#include "common/ui/toast.h"
#include "common/ui/touch_cpn.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "screens/book/chara_icons_item.h"
#include "screens/paging/paging_cpn.h"
#include "screens/restart_ban.h"

namespace Engine {
class Animator;
}

namespace Kavo::Pomu::App::Common {
class InputFieldCpn;
}

namespace Kavo::Pomu::App::Home::Ctrl {

/// The character book: the list of all creatures, the profile of each one met with the 3D book that it stands
/// on, and the photos of its album.
class CharaBookCtrl : public Kavo::Common::Game::GameEntity {
    template <class T>
    using Handle = Engine::Handle<T>;
    using Routine = Engine::Routine;
    using SceneObject = Engine::SceneObject;
    using Popup = Kavo::Common::UI::UiPopupCpn;
    using InfiniteScroll = Quilldeck::Scroller::InfiniteScroll;

public:
    /// Among the cameras of `_camSwitchCpn`.
    static constexpr int kBookCamera = 1;

    /// Loads the 3D book and builds both lists. The icon tables must have been loaded.
    Routine Init();
    void onStart() override { StateChange(STATE_INDEX_CURRENT, &CharaBookCtrl::IdleState); }

    /// Trimmed, and cut to the longest name that is allowed.
    static std::string PerformCharaNameEdit(std::string_view str);

    Handle<GameEntity> _sceneLogic;
    Handle<Engine::Camera> _exCharaTopCam;
    /// The book and the creatures are loaded under it.
    Handle<SceneObject> _exCharaTopTran;
    /// Its object is active only while a profile is in front.
    Handle<Kavo::Common::Components::CameraSwitchCpn> _camSwitchCpn;
    Handle<Kavo::Common::UI::TouchCpn> _touchCpn;
    Handle<Popup> _popCharaBook;
    Handle<Cpnt::PagingCpn> _pnlPaging;
    Handle<InfiniteScroll> _scrCharaBook;
    Handle<Popup> _popCharaProfile;
    Handle<InfiniteScroll> _scrCharaProfile;
    Handle<SceneObject> _chargeHeaderTran;
    /// May be empty.
    Engine::AudioClipPtr _audioTurnBook;

    // The photo detail.
    Handle<Popup> _popSavePhoto;
    Handle<Engine::Ui::RawImage> _popSavePhotoImage;
    Handle<Kavo::Common::UI::UiToastCpn> _pnlToast;
    Handle<Popup> _popSaveGif;
    Handle<Engine::Ui::RawImage> _popSaveGifImage;
    Handle<Popup> _popAlert;
    Handle<Kavo::Common::UI::UiWaitingCpn> _uiWaitingCpn;
    std::vector<Handle<SceneObject>> _btnsVeskTimeline;

private:
    // The list, and the waits for the goods screens: chara_book_ctrl.cpp.
    Routine IdleState();
    Routine CharaBookState();
    Routine WaitingState();
    Routine ClosingPopupAndWaitingState();
    void MakeItemListData();
    void updatePages();
    void deleteNewIcon(int id);
    void PerformCharaBookChangePage(int page);

    // The 3D book and its creature: chara_book_stage.cpp.
    void takeBook(SceneObject& book);
    Routine OpenCharaPopupEnum();
    Routine CloseCharaPopupEnum();
    void openBook();
    void PerformCharaProfileChangePage(int page);
    void PerformCharaLoad();
    void takeChara(int id, SceneObject& chara);
    void PerformCharaDestroy(bool is_all);
    void SetTouchEnable(bool flag);
    void OnTouch(int t_ev, Engine::Vec3 pos, float zoom);
    void PerformTouchChara(Engine::Vec3 pos);

    // The profile: chara_book_profile.cpp.
    Routine CharaProfilePopupState();
    Routine rename(Handle<Common::InputFieldCpn> input, std::string typed);
    int goodsLinkedBy(const Kavo::Common::Game::GameMsg& message) const;
    void refresh();

    // The photo detail: chara_book_photo.cpp.
    Routine SavePhotoState();
    Routine passOnPhoto(int messageId);
    Routine askToDeletePhoto(bool* isDeleted);

    IdMap<MyCharaInfo> _myCharaDic;
    std::vector<Dat::CharaIconsItemData> _itemCharaBookLst;
    /// A creature's id to its profile page.
    IdMap<int> _charaProfNoDic;
    std::vector<MyCharaInfo> _charaProfItemLst;
    SpriteTable _charaSprDic;
    /// Whose profile is or will be shown.
    int _lastSelectCharaid = 0;
    int _profPageNo = 0;
    /// Held while a profile is open.
    std::optional<RestartBan> _restartBan;
    Engine::Path _targetImgPath;
    // These three stay empty if the book fails to load; the profiles then do without it.
    Handle<SceneObject> _bookGObj;
    Handle<Engine::Animator> _animBook;
    Handle<SceneObject> _bookCharaAnchor;
    Handle<SceneObject> _charaGObj;
    Handle<Engine::Animator> _animChara;
    std::vector<Handle<SceneObject>> _poolCharaGobjLst;
};

} // namespace Kavo::Pomu::App::Home::Ctrl
