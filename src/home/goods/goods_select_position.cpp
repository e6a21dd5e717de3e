/*
 * Lets the player pick a ring over the dome, confirms the choice and places the item.
 * GoodsPositionState loops over its own messages, which carry touches, ring taps and the back
 * button, until an item is placed or the player leaves. SetupGoodsOperationBefore clears the
 * creatures away and loads a hidden preview model; SetupGoodsOperationAfter reloads the dome from
 * the player's data and so undoes both. Meanwhile LateState keeps the rings over their positions
 * each frame.
 */
#include "common/utils/value_extensions.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "home/goods/goods_select_ctrl.h"
#include "home/home.h"
#include "home/tutorial/tutorial_ctrl.h"
#include "screens/flow.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"
#include "shell/pomu_utils.h"

// The choice of a goods position: the rings, the question and the placing.

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Common::Ctrl::TutorialCtrl, Common::PrefabLoader;

Routine GoodsSelectCtrl::GoodsPositionState() {
    _sceneLogic->MsgSend(GOODS_SELECT_ON_CHARA_BOOK_POPUP_CLOSE, this);
    _touchCpn->SetCallback({this, &GoodsSelectCtrl::OnTouch}, false);
    _pnlGoodsDome->setActive(true);
    co_await SetupGoodsOperationBefore();
    co_await _popGoodsSelectDetail->CloseEnum();

    for (bool isOver = false; !isOver;) {
        // Set on each pass, because the question below turns touch off.
        _touchCpn->setEnabled(true);
        int position = -1;
        DispatchMsg([&](const GameMsg& msg) {
            if (msg.id == ON_TOUCH)
                _sceneLogic->PerformTouchMove(msg.ExInfos);
            else if (msg.id == GOODS_SELECT_ON_BACK)
                isOver = true;
            else if (msg.id == GOODS_SELECT_ON_RING)
                position = senderNo(msg);
            return position >= 0;
        });
        if (position >= 0) {
            _touchCpn->setEnabled(false);
            const Reply<bool> isPlaced;
            co_await PerformGoodsSetPopup(position, isPlaced);
            // Keeps a back that came in the same pass as the ring; a question that was declined or
            // a call that failed leaves the loop running.
            isOver = isOver || *isPlaced;
            SkipMsg(); // Rings that were tapped meanwhile.
        }
        co_await NextFrame{};
    }
    _touchCpn->setEnabled(false);
    _pnlGoodsDome->setActive(false);
    co_await SetupGoodsOperationAfter();
    co_await leavePositionChoice();
}

Routine GoodsSelectCtrl::leavePositionChoice() {
    // The tutorial comes first and goes straight to IdleState, without sending ON_CTRL_BACK. Put
    // mode is left by clearing its flag, unless the book sent the player here, in which case
    // goBack returns there.
    if (PomuData::isTutorial()) {
        TutorialCtrl::tell(*this, TUTORIAL_NEXT);
        co_await PomuData::CallTutorialAPI(Const::TUTORIAL_RESTART);
        StateChange(&GoodsSelectCtrl::IdleState);
    } else if (PomuData::isGoodsPutMode() && !_isFromCharaProf) {
        PomuData::setIsGoodsPutMode(false);
        handBack(ON_CTRL_BACK);
    } else {
        goBack();
    }
}

Routine GoodsSelectCtrl::LateState() {
    while (true) {
        if (NowState(STATE_INDEX_CURRENT) == &GoodsSelectCtrl::GoodsPositionState) {
            // The dome is adjusted before the rings, since their places are worked out from its
            // position. The other way round they would trail it by a frame.
            Common::PomuUtils::AdjustDomePos(*_domeTran, 0);
            AdjustGoodsSelectRingPos();
        }
        co_await NextFrame{};
    }
}

void GoodsSelectCtrl::OnTouch(int t_ev, Vec3 pos, float zoom) {
    // Sent to this object itself, so that touches wait in line with the ring and back messages and
    // are handled in GoodsPositionState's loop.
    MsgSend(ON_TOUCH, this, {t_ev, pos, zoom});
}

Routine GoodsSelectCtrl::SetupGoodsOperationBefore() {
    for (int i = 0; const Handle<Image>& ring : _imgGoodsSetRings)
        ring->object().setActive(i++ < PomuData::domeParam().propPosCnt);
    _imgChosenIcon->sprite = iconOf(_lastSelectPropId);
    TutorialCtrl::tell(*this, TUTORIAL_GOODS_CLOSE_ARROW);
    showTutorialArrows(true);
    AdjustGoodsSelectRingPos();
    co_await NextFrame{};

    // Leaves only the goods in view, standing idle, so the player can see which positions are
    // taken.
    for (const auto& [position, info] : _sceneLogic->motionPrefabDic()) {
        for (const Handle<SceneObject>& creature : info.charaGObjs) {
            if (creature)
                creature->setActive(false);
        }
        if (info.propGObj) {
            info.propGObj->setActive(true);
            PrefabLoader::playIdle(*info.propGObj);
        }
    }
    co_await NextFrame{};

    const auto keepPreview = [this](SceneObject& goods) {
        _selectedPropGobj = goods;
        goods.setActive(false);
    };
    // The load isn't awaited, so a ring may be tapped before the model is there. That is why
    // showPreview first checks the handle.
    PrefabLoader::LoadProp(*_domeTran, _lastSelectPropId, _sceneLogic->motionPrefabDic(),
                           {this, keepPreview});
}

Routine GoodsSelectCtrl::SetupGoodsOperationAfter() {
    // Dropped before the reload, so that nothing here can still reach the preview through it.
    _selectedPropGobj = {}; // The reload reuses or removes it.
    PrefabLoader::LoadMotionPrefabs(*_domeTran, _sceneLogic->motionPrefabDic());
    co_await Main::WaitLoadingAsset(true);
    PrefabLoader::AnimateAll(_sceneLogic->motionPrefabDic());
}

void GoodsSelectCtrl::AdjustGoodsSelectRingPos() {
    const std::vector<Vec3> anchors = PomuData::domePosTbl();
    // Bounded by the rings as well, in case the dome has more positions than there are pictures
    // for them.
    const int count = std::min<int>(PomuData::domeParam().propPosCnt, std::ssize(_imgGoodsSetRings));
    for (int i = 0; i < count; ++i) {
        // The anchors are offsets from the dome: an anchor of (1, 0, 0) with the dome at (0, 2, 0)
        // gives the world point (1, 2, 0), which is then taken to the screen and into the canvas.
        const Vec2 onScreen = _cam->worldToScreen(anchors.at(i) + _domeTran->transform().position());
        _imgGoodsSetRings[i]->transform().setLocalPosition({_canvasRoot->screenToLocal(onScreen), 0});
    }
}

Routine GoodsSelectCtrl::PerformGoodsSetPopup(int prop_pos_id, Callback<void(bool)> cb) {
    showTutorialArrows(false);
    TutorialCtrl::tell(*this, TUTORIAL_GOODS_NEXT);
    const Reply<int> answer;
    co_await ask(fillQuestion(prop_pos_id), answer);
    TutorialCtrl::tell(*this, TUTORIAL_GOODS_CLOSE_ARROW);

    // Stays unanswered if the player declines, and is(true) is then false, just as it is after a
    // failed call.
    const Reply<bool> isPlaced;
    if (answer.is(Popup::BTN_YES)) {
        _pnlGoodsDome->setActive(false);
        // Shown before the server is asked, so the item appears at once. If the call fails, the
        // branch below hides it and brings the old goods back.
        showPreview(prop_pos_id, true);
        co_await setGoods(prop_pos_id, kPlaced, isPlaced);
    } else if (_selectedPropGobj) {
        std::exchange(_selectedPropGobj, {})->destroy();
    }
    if (!isPlaced.is(true)) {
        showPreview(prop_pos_id, false);
        showTutorialArrows(true);
        _pnlGoodsDome->setActive(true);
    }
    cb(isPlaced.is(true));
}

Handle<GoodsSelectCtrl::Popup> GoodsSelectCtrl::fillQuestion(int position) {
    // A server may leave out the empty positions at the end.
    const auto standing = Kavo::Common::Utils::ExtensionList::GetValue(PomuData::motionInfos(), position);
    // Choosing the position where the same item already stands replaces nothing, so it gets the
    // plain question.
    if (!standing || standing->propId == _lastSelectPropId) {
        _imgGoodsNoticeIcon->sprite = iconOf(_lastSelectPropId);
        _popGoodsNotice->_txtMsg->setText("設置しますか?");
        return _popGoodsNotice;
    }
    // Side 0 is what stands there and side 1 the chosen item. Both must be owned, as groundOf
    // looks them up among the player's goods.
    for (int side = 0; const int id : {standing->propId, _lastSelectPropId}) {
        _imgGoodsAlertIcons[side]->sprite = iconOf(id);
        _imgGoodsAlertIconsBackground[side++]->sprite = groundOf(id);
    }
    _popGoodsAlert->_txtMsg->setText("置き換えますか?");
    return _popGoodsAlert;
}

void GoodsSelectCtrl::showPreview(int position, bool isShown) {
    if (!_selectedPropGobj)
        return;
    _selectedPropGobj->transform().setPosition(PomuData::domePosTbl().at(position) +
                                               _domeTran->transform().position());
    _selectedPropGobj->setActive(isShown);
    const Common::MotionPrefabDic& placed = _sceneLogic->motionPrefabDic();
    // The old model is switched the opposite way, so the two are never both shown at one position.
    // An empty position has none to switch.
    if (const auto old = placed.find(position); old != placed.end() && old->second.propGObj)
        old->second.propGObj->setActive(!isShown);
}

void GoodsSelectCtrl::showTutorialArrows(bool areShown) {
    // Outside the tutorial this hides them whatever is asked, so callers needn't check for it.
    for (const Handle<SceneObject>& arrow : _tutorialArrows)
        arrow->setActive(areShown && PomuData::isTutorial());
}

} // namespace Kavo::Pomu::App::Home::Ctrl
