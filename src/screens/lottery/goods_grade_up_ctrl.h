#pragma once

#include "common/components/camera_switch_cpn.h"
#include "common/game/game_entity.h"
#include "common/ui/popup.h"
#include "data/player/records.h"
#include "engine/ui/image.h"

namespace Kavo::Pomu::App::Home::Ctrl {

/// The cut-scene for goods that have turned deluxe: for each, a creature that loves it leaps for joy. Entered
/// by `GOODS_ON_GRADEUP`; it forgets the pending grade-ups and answers with `ON_CTRL_BACK`.
class GoodsGradeUpCtrl : public Kavo::Common::Game::GameEntity {
    template <class T>
    using Handle = Engine::Handle<T>;
    using Routine = Engine::Routine;

public:
    static constexpr const char* ANIM_TRIG = "Toy01Start";

    /// Loads the creatures, if a grade-up is pending.
    Routine Init();
    void onStart() override;

    Handle<GameEntity> _sceneLogic;
    /// The creatures' parent, and the cameras that show them.
    Handle<Engine::SceneObject> _topExRoot;
    Handle<Kavo::Common::Components::CameraSwitchCpn> _camSwitchCpn;
    Handle<Kavo::Common::UI::UiGrayScaleCpn> _grayCnp;
    Handle<Kavo::Common::UI::UiPopupCpn> _popGoodsGradeUp;
    Handle<Engine::Ui::Text> _txtGoodsName;
    std::array<Handle<Engine::Ui::Text>, 2> _txtComment;
    std::array<Handle<Engine::Ui::Image>, 2> _imgGoodsIcons;

private:
    Routine IdleState();
    Routine GradeUpState();
    Routine celebrate(Handle<Engine::SceneObject> creature, int propId);

    /// Both by creature id.
    IdMap<Handle<Engine::SceneObject>> _charaDic;
    IdMap<int> _charaPropIdDic;
    SpriteTable _propSprDic;
};

} // namespace Kavo::Pomu::App::Home::Ctrl
