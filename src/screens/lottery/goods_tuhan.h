#pragma once

#include "common/game/game_entity.h"
#include "common/ui/popup.h"
#include "data/player/records.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// The logic of both result scenes: it reveals `PomuData::gachaResult`, asks what to do next, and goes home
/// with a flag that says so.
class GoodsTuhan : public Kavo::Common::Game::GameEntity {
    template <class T>
    using Handle = Engine::Handle<T>;
    using Object = Handle<Engine::SceneObject>;
    using Routine = Engine::Routine;
    using Image = Engine::Ui::Image;
    using Text = Engine::Ui::Text;
    using Popup = Kavo::Common::UI::UiPopupCpn;

public:
    void onStart() override;
    /// Gives the third answer, as the back key does; but only this posts.
    void OnClickTimeline(Popup& popup);

    // The sequence.
    Handle<Engine::Animator> _animSequence;
    Object _domeAnchor;
    Handle<Image> _imgGoodsIcon;
    /// Asks for the tap, and leaves on the trigger "Out".
    Object _tap;
    Handle<Engine::Animator> _animTap;
    /// Shown as the prize comes out.
    Object _tap2;

    // For a new item. Both popups answer yes to place the item and no to draw again.
    Handle<Popup> _popTuhanChoiceAction;
    Handle<Image> _imgChoiceAction;
    Handle<Image> _imgPopBackground;
    Handle<Text> _txtNewPropName;

    // For one that the player has.
    Handle<Popup> _popTuhanLeveup;
    Handle<Image> _imgLevelup;
    Handle<Image> _imgBackground;
    Handle<Text> _txtLevelUpPropName;
    Object _pnlCanPut;
    Object _pnlCantPut;
    Handle<Text> _txtLevel;
    Handle<Image> _imgExpGauge;
    /// Has an animator, which the count-up waits for.
    Object _levelUpEffect;
    Engine::AudioClipPtr _audioGauge;
    Engine::AudioClipPtr _audioLVUP;

    /// The background of a deluxe item.
    Engine::SpritePtr _imgGreat;
    std::vector<Object> _btnsVeskTimeline;

private:
    Routine startUp();
    Routine IdleState();
    Routine WaitingTapState();
    Routine WaitingNextState();
    Routine WaitingEndState();
    Routine ChoiceActionState();
    Routine LevelUpNoticeState();
    Routine PerformLevelUp();

    static bool DetectTap();
    void showPrize(Image& icon, Image& background, Text& name) const;
    /// Gives the level shown.
    int showExperience(int exp);
    Routine askAndGoHome(Handle<Popup> popup);

    Engine::SpritePtr _sprResultIcon;
    IdMap<MyPropInfo> _myPropDic;
    bool _wantsToPost = false;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
