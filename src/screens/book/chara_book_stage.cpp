#include "common/components/main_audio.h"
#include "common/utils/extension_game_object.h"
#include "data/const.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "screens/book/book_anim_event_cpn.h"
#include "screens/book/chara_book_ctrl.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"
#include "shell/msg_type.h"

#include <numbers>

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::Components::MainAudio;
using Kavo::Common::UI::TouchCpn;

namespace {

constexpr float kTapReach = 1000;
constexpr int kPageChannel = 1;

/// The pages loop, so from the last to the first is forward.
bool turnsForward(int from, int to) {
    if (from == 0)
        return to <= 1;
    return to == 0 ? from > 1 : from < to;
}

/// The creature springs out of the page, as the paper scenery behind it does. It is the anchor that grows,
/// since the creature's tap target stands beside it there.
Routine popUp(Handle<SceneObject> anchor, Handle<SceneObject> chara) {
    constexpr float kSeconds = 0.4F;
    for (float t = 0; chara && t < 1; co_await NextFrame{}) {
        t = std::min(t + Time::delta() / kSeconds, 1.0F);
        const float growth = 1 - (1 - t) * (1 - t) * (1 - t);
        const float stretch = 1 + 0.3F * (1 - t) * std::sin(3 * std::numbers::pi_v<float> * t);
        const float width = 1 / std::sqrt(stretch);
        anchor->transform().setLocalScale(growth * Vec3(width, stretch, width));
    }
}

} // namespace

void CharaBookCtrl::takeBook(SceneObject& book) {
    _bookGObj = book;
    _animBook = book.require<Animator>();
    auto& events = book.require<Common::Cpnt::BookAnimEventCpn>();
    _bookCharaAnchor = events.charaAnchor();
    events.SetCallback({this, &CharaBookCtrl::PerformCharaLoad});
}

Routine CharaBookCtrl::OpenCharaPopupEnum() {
    _camSwitchCpn->object().setActive(true);
    if (!_popCharaProfile->isOpen())
        co_await _popCharaProfile->OpenEnum({this, &CharaBookCtrl::openBook}, {}, {}, {}, {});
}

void CharaBookCtrl::openBook() {
    _profPageNo = _charaProfNoDic.at(_lastSelectCharaid);
    _scrCharaProfile->SetPage(_profPageNo);
    if (_bookGObj) {
        _bookGObj->setActive(true);
        _animBook->setTrigger("Start01");
    }
}

Routine CharaBookCtrl::CloseCharaPopupEnum() {
    Main::CloseLightLoading();
    PerformCharaDestroy(true);
    co_await _popCharaProfile->CloseEnum();
    _camSwitchCpn->object().setActive(false);
    if (_bookGObj)
        _bookGObj->setActive(false);
}

void CharaBookCtrl::PerformCharaProfileChangePage(int page) {
    // Pages that glide on while the profile closes would open a cover that nothing closes.
    if (page == _profPageNo || !_popCharaProfile->isOpen())
        return;
    if (_animBook)
        _animBook->setTrigger(turnsForward(_profPageNo, page) ? "Fore01" : "Back01");
    _profPageNo = page;
    _lastSelectCharaid = _charaProfItemLst.at(page).charaId;
    deleteNewIcon(_lastSelectCharaid);
    Main::OpenLightLoading();
    if (_audioTurnBook)
        MainAudio::GetInstance().PlayOneShot(_audioTurnBook, kPageChannel, false);
    PerformCharaDestroy(true);
}

void CharaBookCtrl::PerformCharaLoad() {
    if (_popCharaProfile->isOpen())
        Common::PrefabLoader::LoadChara(*_exCharaTopTran, _lastSelectCharaid,
                                        {this, &CharaBookCtrl::takeChara});
}

void CharaBookCtrl::takeChara(int id, SceneObject& chara) {
    // It is wanted also while a photo or a goods item lies over the profile: nothing would load it again.
    if (id != _lastSelectCharaid || !_popCharaProfile->isOpen())
        return chara.destroyNow();

    PerformCharaDestroy(true);
    Kavo::Common::Utils::ExtensionGameObject::SetLayerRecursively(chara, Const::LAYER_CHARA_EX_TOP_NO);
    chara.setParent(_bookCharaAnchor.get(), SceneObject::Keep::Local);
    _charaGObj = chara;
    _poolCharaGobjLst.emplace_back(chara);
    _animChara = chara.require<Animator>();
    _animChara->setTrigger("Idle");
    start(popUp(_bookCharaAnchor, chara));
    Main::CloseLightLoading();
}

void CharaBookCtrl::PerformCharaDestroy(bool is_all) {
    for (const Handle<SceneObject>& chara : _poolCharaGobjLst) {
        if (is_all || chara != _charaGObj)
            chara->destroyNow();
    }
    std::erase(_poolCharaGobjLst, nullptr);
}

void CharaBookCtrl::SetTouchEnable(bool flag) {
    _touchCpn->setEnabled(flag);
    // The profile lies under the book, so touches over the interface must count.
    _touchCpn->SetCallback(flag ? TouchCpn::TouchCallback(this, &CharaBookCtrl::OnTouch) : nullptr, flag);
}

void CharaBookCtrl::OnTouch(int t_ev, Vec3 pos, float zoom) {
    if (t_ev == TouchCpn::TAP)
        MsgSend(ON_TOUCH, this, {t_ev, pos, zoom});
}

void CharaBookCtrl::PerformTouchChara(Vec3 pos) {
    if (_animChara &&
        Physics::castRay(_exCharaTopCam->rayThrough(pos), kTapReach, Const::LAYER_MASK_EX_TOP_CHARA))
        _animChara->setTrigger("TapReaction01");
}

} // namespace Kavo::Pomu::App::Home::Ctrl
