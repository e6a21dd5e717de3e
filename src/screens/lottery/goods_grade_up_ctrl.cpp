/*
 * Loads the creatures for pending grade-ups in advance, then shows them one after another, each
 * with a popup about its item. Init() pairs creatures with goods and keeps the loaded objects
 * hidden in _charaDic; GradeUpState takes them from there when the message comes. Init() must
 * therefore have finished first. The pending mark is cleared only after the last creature, just
 * before control goes back to _sceneLogic.
 */
#include "screens/lottery/goods_grade_up_ctrl.h"

#include "common/utils/extension_game_object.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/animation/animator.h"
#include "screens/flow.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::Utils::ExtensionDictionary, Kavo::Common::Utils::ExtensionGameObject;

namespace {

// Rows of the message table.
constexpr int kHeadline = 401001;
constexpr int kBeforeName = 401002;
constexpr int kAfterName = 401003;

} // namespace

void GoodsGradeUpCtrl::onStart() {
    StateChange(STATE_INDEX_CURRENT, &GoodsGradeUpCtrl::IdleState);
}

Routine GoodsGradeUpCtrl::Init() {
    if (!PomuData::isPropGradeUp())
        co_return;
    _propSprDic = PomuData::propSprDic();
    const std::vector<int> goods = ExtensionDictionary::GetIntList(PomuData::propGradeUp(), "asset_ids");
    const std::vector<int> creatures = ExtensionDictionary::GetIntList(PomuData::propGradeUp(), "chara_ids");
    // The lists are paired by position, and the shorter one sets the limit: three goods and two
    // creatures give two pairs.
    for (std::size_t i = 0; i < std::min(goods.size(), creatures.size()); ++i)
        _charaPropIdDic.set(creatures[i], goods[i]);

    const auto keep = [this](int charaId, SceneObject& creature) {
        _charaDic.set(charaId, creature);
        ExtensionGameObject::SetLayerRecursively(creature, Const::LAYER_CHARA_EX_TOP_NO);
        creature.transform().setLocalPosition(Vec3(0));
        // Stays hidden until celebrate() reaches this creature, as they share one parent and one
        // position.
        creature.setActive(false);
    };
    for (const auto& [charaId, propId] : _charaPropIdDic)
        Common::PrefabLoader::LoadChara(*_topExRoot, charaId, {this, keep});
    // The creatures arrive through `keep`, so the wait lets _charaDic fill up before the scene is
    // asked for.
    co_await Main::WaitLoadingAsset(false);
}

Routine GoodsGradeUpCtrl::IdleState() {
    co_await waitForMsg(this, GOODS_ON_GRADEUP);
    StateChange(&GoodsGradeUpCtrl::GradeUpState);
}

Routine GoodsGradeUpCtrl::GradeUpState() {
    co_await Seconds{0.5};
    // The dimmer stays for as long as something that is registered with it.
    const Handle<SceneObject> dummy = _grayCnp->object().parent()->createChild("DummyForGrayScreen");
    _grayCnp->Register(*dummy);
    _camSwitchCpn->object().setActive(true);
    Transform& eye = _camSwitchCpn->SwitchCamera(0)->transform();
    eye.setPosition(PomuData::confMst()->camPos);
    eye.setLocalRotation(rotationFromEuler(PomuData::confMst()->camRot));

    // The map is moved out before the loop, because celebrate() destroys the creatures and
    // _charaDic would otherwise hold on to them.
    for (const auto& [charaId, creature] : std::exchange(_charaDic, {}))
        co_await celebrate(creature, _charaPropIdDic.at(charaId));

    _camSwitchCpn->object().setActive(false);
    dummy->destroy();
    // Init() looks at this mark, so with it cleared the next Init() loads no creatures.
    PomuData::setIsPropGradeUp(false);
    _sceneLogic->MsgSend(ON_CTRL_BACK, this);
    StateChange(&GoodsGradeUpCtrl::IdleState);
}

Routine GoodsGradeUpCtrl::celebrate(Handle<SceneObject> creature, int propId) {
    const Handle<Animator> animator = creature->require<Animator>();
    creature->setActive(true);
    animator->setTrigger(ANIM_TRIG);

    const std::string name = PomuData::propDic().at(propId).name;
    _txtGoodsName->setText(name);
    _txtComment[0]->setText(PomuData::messageText(kHeadline));
    _txtComment[1]->setText(PomuData::messageText(kBeforeName) + name + PomuData::messageText(kAfterName));
    for (const Handle<Ui::Image>& icon : _imgGoodsIcons)
        icon->sprite = ExtensionDictionary::GetValue(*_propSprDic, propId);

    // The trigger needs a frame to take effect; without it the state would not be ANIM_TRIG yet
    // and the wait below would end at once.
    co_await NextFrame{};
    co_await Until{[&] { return !animator->state().is(ANIM_TRIG); }};
    co_await tell(_popGoodsGradeUp);
    creature->destroy();
    co_await NextFrame{};
}

} // namespace Kavo::Pomu::App::Home::Ctrl
