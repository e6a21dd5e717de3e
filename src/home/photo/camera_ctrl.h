#pragma once

#include "common/game/game_entity.h"
#include "common/ui/covers.h"
#include "common/ui/popup.h"
#include "common/ui/toast.h"
#include "common/ui/touch_cpn.h"
#include "engine/animation/animation_graph.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "home/photo/camera_preview.h"
#include "home/photo/camera_snap_scroll.h"
#include "media/screen_capture.h"
#include "media/screen_recorder.h"

namespace Kavo::Pomu::App::Home {
class Home;
}

namespace Kavo::Pomu::App::Common::Ctrl {
class FoodCtrl;
class AdmobCtrl;
} // namespace Kavo::Pomu::App::Common::Ctrl

namespace Kavo::Pomu::App::Home::Ctrl {

/// Photo mode: the player chooses a goods position, takes a still or a recording of it on the camera screen,
/// and keeps or shares that in the photo popup.
class CameraCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Object = Engine::Handle<Engine::SceneObject>;
    using Popup = Engine::Handle<Kavo::Common::UI::UiPopupCpn>;
    using Picture = Engine::Handle<Engine::Ui::RawImage>;
    using Label = Engine::Handle<Engine::Ui::Text>;
    using GameMsg = Kavo::Common::Game::GameMsg;

public:
    enum class CameraMode { GAME, AR };
    enum class CameraDirection { BACK, FRONT };
    /// In the order of the chooser's pages.
    enum class CameraRecord { AGIF, IMAGE };
    enum class CameraUITrigger { OPEN, CLOSE, SWITCH_MODE, SWITCH_CAMERA };
    /// The slots of `_animatorControllers`.
    enum PanelMotion { kInGame, kInAr, kChangingMode };

    Routine Init();
    void OnTouch(int event, Engine::Vec3 position, float zoom);
    /// The gallery's answer.
    void OnSavePhoto(const std::string& message);
    /// Leaves the position choice.
    void Clear();
    /// Lets go of the last shot.
    void Cleanup();

    static bool hasAlbumSpace(int charaId);
    /// For each creature on the position. Throws when the disk does not take it.
    static void savePhoto(Engine::ByteView bytes, Engine::ByteView thumbBytes, int position);
    static Engine::TexturePtr MakeThumb(const Engine::Texture& source, int width);

    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;
    bool onCall(std::string_view method, const std::string& argument) override;

    Engine::Handle<Home> _sceneLogic;
    Engine::Handle<Common::Ctrl::FoodCtrl> _foodCtrl;
    Engine::Handle<Common::Ctrl::AdmobCtrl> _admobCtrl;
    Engine::Handle<Engine::Ui::Box> _canvasRoot;
    Object _domeTran;
    Engine::Handle<Engine::Camera> _cam;
    /// Carries the flash, a `ColorOverlay`.
    Engine::Handle<Engine::Camera> _camUi;
    Engine::Handle<Kavo::Common::UI::TouchCpn> _touchCpn;
    /// The home scene's own controls.
    std::vector<Object> _pnlDisables;

    Object _pnlCameraSelectDome;
    /// One for each goods position, with a `Ui::Group`; the middle of their parent is that of the canvas.
    std::vector<Object> _pnlCameraImgSetRings;

    /// Has an animator, whose "Open" and "Close" go to and from the look for recordings.
    Object _pnlCamera;
    std::array<Engine::AnimationGraphPtr, 3> _animatorControllers;
    Engine::Handle<Cpnt::CameraPreview> _cameraPreview;
    Object _btnSwitchMode, _btnSwitchImgGame, _btnSwitchImgAR, _btnSwitchCamera;
    Engine::Handle<Engine::Ui::Slider> _barRotation;
    Engine::Handle<Cpnt::CameraSnapScroll> _snapScroll;
    Engine::Handle<Engine::Ui::Button> _btnShutter;
    /// The recording's gauge, and what is shown and hidden with it.
    Engine::Handle<Engine::Ui::Image> _imgBar;
    Object _barFrame;
    Object _loading;
    Label _loadingProgress;
    Engine::Handle<Kavo::Common::Components::ScreenCapture> _capture;
    Engine::Handle<Kavo::Common::Components::ScreenRecorder> _recorder;

    Popup _popSavePhoto, _popSaveGif;
    Picture _popSavePhotoImg, _popSaveGifImg;
    Engine::Handle<Kavo::Common::UI::UiToastCpn> _pnlToast;
    Popup _popAlert;
    Label _txtPopAlert;
    Engine::Handle<Kavo::Common::UI::UiWaitingCpn> _uiWaitingCpn;
    std::vector<Object> _btnsVeskTimeline;

private:
    // The position choice and the framing: camera_ctrl.cpp.
    Routine IdleState();
    Routine CameraPositionState();
    void showRings();
    void AdjustGoodsSelectRingPos();
    Routine choosePosition(int position);
    Routine SetupCameraMode(int position);
    void CleanupCameraMode();
    void resetRotation();
    void showHomeControls(bool shown);

    // The camera screen: camera_screen.cpp.
    Routine CameraState();
    bool handleAtOnce(const GameMsg& msg);
    Routine switchMode();
    Routine switchCamera();
    Routine closeCamera();
    Routine ReloadUI(CameraUITrigger trigger);
    void chooseKind(int page);

    // Shots: camera_shots.cpp.
    Routine takeStill();
    Routine takeRecording();
    void keepShot(Engine::Bytes bytes, const Engine::Texture& cover);
    void readyForNextShot();

    // The photo popup: camera_popup.cpp.
    Routine PhotoPopupState();
    Routine saveToAlbums();
    bool writeShareFile() const;
    /// The first and the second; `Album::kNoCreature` for an empty slot.
    static std::vector<int> creaturesAt(int position);
    bool albumsHaveSpace() const;

    Object _selectedPosTran;
    int _selectNo = 0;
    /// The camera screen is up.
    bool _cameraState = false;
    CameraMode _cameraMode = CameraMode::GAME;
    CameraDirection _cameraDirection = CameraDirection::BACK;
    CameraRecord _cameraRecord = CameraRecord::IMAGE;
    std::vector<Device::CameraDevice> _webCamDevices;

    // The last shot.
    std::vector<Engine::TexturePtr> _previewFrames;
    Engine::Bytes _saveBytes;
    Engine::Bytes _saveThumbBytes;
};

} // namespace Kavo::Pomu::App::Home::Ctrl
