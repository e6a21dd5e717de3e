#pragma once

#include "common/game/game_entity.h"
#include "common/ui/dimmers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/msg_type.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// Leads a new player from the opening movie to the first visitor: pages that turn at a tap, and an arrow.
/// It shares its object with the feeding and goods controllers, and exists only during the tutorial.
class TutorialCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Object = Engine::Handle<Engine::SceneObject>;

public:
    static constexpr int BUTTON_MENU_INDEX = 12;
    // Pages.
    static constexpr int TUTORIAL_FOOD_STATE = 7;
    static constexpr int RETURN_TUTORIAL_NUM = 8;
    static constexpr int TUTORIAL_GOODS_STATE = 10;
    static constexpr int TUTORIAL_END_STATE = 12;
    static constexpr int TUTORIAL_RESTART_STATE = 13;
    /// How far above its target the arrow stands.
    static constexpr float kArrowLift = 80;

    /// For a controller on the same object. Outside the tutorial it does nothing.
    static void tell(Engine::Component& neighbour, MsgType message);

    Routine Init();
    int page() const { return state; }
    /// Which of `_showArrowAnchors` the goods part has come to.
    int anchorIndex() const { return goodsTutorialState; }

    void onUpdate() override;
    void onLateUpdate() override;

    Engine::Handle<Kavo::Common::UI::UiGrayScaleCpn> _uiGrayScaleCpn;
    Object _master;
    /// The pages.
    std::vector<Object> _tutorialObject;
    /// Locked until the tutorial is over.
    std::vector<Engine::Handle<Engine::Ui::Button>> DisableButtonArray;
    /// What the arrow visits in the goods part, one for each `TUTORIAL_GOODS_NEXT`; it stays with the last.
    std::vector<Object> _showArrowAnchors;
    Object _tutorialLoading;
    Engine::Handle<Engine::Ui::Text> _tutorialLoadingText;
    Object _tutorialSkipButton;
    Engine::Handle<Engine::Ui::Canvas> canvas;
    Object cursor;
    Engine::Handle<Engine::Camera> worldCamera;

private:
    Routine IdleState();
    Routine GoodsState();
    Routine WaitingState();
    Routine finish();

    void nextTutorialStep();
    void workflow();
    void showOverlay();
    void showPage(int index);
    void setVisible(bool visible);
    void changeButtonState(bool interactable);
    void trackArrow();
    void pointAt(Object anchor);
    void placeArrow(Engine::Vec2 screenPoint);
    int pageCount() const { return static_cast<int>(_tutorialObject.size()); }

    int goodsTutorialState = 0;
    int state = 0;
    float _loadingProg = 0;
    /// The bowl.
    Object target;
    /// The control that the arrow follows as its popup opens.
    Object _anchor;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
