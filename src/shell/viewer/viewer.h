#pragma once

#include "common/game/game_entity.h"
#include "common/ui/toast.h"
#include "common/ui/touch_cpn.h"
#include "device/video/camera_feed.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate.h"
#include "media/screen_recorder.h"
#include "shell/viewer/orbit.h"

#include <set>

namespace Kavo::Pomu::App::Viewer {

/// The logic of the scene that plays the rows of the motion table one at a time, and records them.
class Viewer : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Object = Engine::Handle<Engine::SceneObject>;

public:
    /// The frames without a further step before the chosen motion is loaded.
    static constexpr int LOAD_WAIT_CNT = 20;

    void OnTouch(int t_ev, Engine::Vec3 pos, float zoom);

    void onStart() override { start(Start()); }
    void onUpdate() override;

    int CamTexW = 600;
    int CamTexH = 900;
    int CamTexFps = 30;
    Engine::Handle<Kavo::Common::Components::ScreenRecorder> recorder;
    Engine::Handle<Engine::Ui::Mask> camMask;
    std::string recordButtonName = "Record";
    Engine::Ui::Immediate::LabelStyle recordButtonStyle = Engine::Ui::Immediate::kButtonStyle;

    Object _rootTran;
    Engine::Handle<Engine::Camera> _cam;
    Engine::Handle<Kavo::Common::UI::TouchCpn> _touchCpn;
    Engine::Handle<Engine::Ui::Text> _txtMotionId;
    /// Hidden while there is no camera.
    Engine::Handle<Engine::Ui::RawImage> _imgCamTex;
    Engine::Handle<Kavo::Common::UI::UiToastCpn> _pnlToast;

private:
    /// The goods item, then the two creatures.
    template <class T>
    using Cast = std::array<T, 3>;

    Routine Start();
    Routine showDeviceCamera();
    Routine askAfterLoadError();
    Routine IdleState();
    Routine LeaveState();
    void showId(int id, std::string_view note = {});

    // viewer_models.cpp
    Routine PerformMotionChange(int motionId);
    Routine replaceModels(Cast<int> ids);

    // viewer_recording.cpp
    void drawOverlay();
    Routine record();

    Object _domeTran;
    std::optional<Orbit> _orbit;
    std::optional<Device::CameraFeed> _feed;
    std::vector<int> _motionIdLst;
    int _motionIdLstIdx = 0;
    std::set<std::string> _loadedAssetBundles;
    Cast<int> _lastIds{};
    Cast<Object> _lastGobjs;
    bool _isShown = false;
    float second = 0;
    int progress = 0;
    int total = 0;
};

} // namespace Kavo::Pomu::App::Viewer
