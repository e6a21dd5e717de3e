#pragma once

#include "common/ui/covers.h"
#include "common/ui/light_loading.h"
#include "data/request_template.h"
#include "shell/assets/base_loader.h"
#include "shell/popup_queue.h"

namespace Device {
class VideoPlayer;
}

namespace Kavo::Pomu::App {

/// The shell: it starts the game up and then outlives every scene. Its services are static, and do nothing
/// while there is no shell. Loads and scene changes run on the shell, so they outlive the scene that asked
/// for them.
class Main : public AssetBundles::BaseLoader, public RequestTemplate, public Kavo::Common::UI::LightLoading {
    using Routine = Engine::Routine;
    using Action = Engine::Action;
    using Popup = Kavo::Common::UI::UiPopupCpn;

public:
    /// Empty for the popup's own.
    using Dimmer = Engine::Handle<Kavo::Common::UI::UiGrayScaleCpn>;

    /// The frames without a download after which loading counts as settled.
    static constexpr int LOAD_COMPLETE_WAIT = 20;
    /// The alert's button sets.
    enum ButtonSet { kLoginButtons, kYesNoButtons, kYesResetButtons, kYesButton };

    static inline Engine::Handle<Main> _sInst;

    /// The display's pixels, which may be more than are rendered.
    static int DeviceWidth() { return _deviceSize.width; }
    static int DeviceHeight() { return _deviceSize.height; }

    // Start-up.

    /// False until the master data has loaded.
    static bool isInitEnd() { return _sInst && _sInst->_isInitEnd; }
    /// After a start-up that was given up: offers to load the master data again. See `isInitEnd` afterwards.
    static Routine OfferToLoadData();

    // Scenes. A caller sets `MinLoadingProgress` and calls `SceneChange`; the new scene starts its loads,
    // awaits `WaitLoadingAsset(true)`, and then calls `MaxLoadingProgress` and `FadeIn`.

    /// Ignored while another change is running. Every scene is built in, so the bundle's name is not used.
    static void SceneChange(const std::string& scene_bundle, const std::string& scene,
                            bool auto_fadein = false);
    /// Loads the present scene afresh; never ignored.
    static void ReSceneChange(bool auto_fadein = false);
    /// Once a change that stopped at a load error is not to be tried again: lets the next one be heard.
    static void EndFailedSceneChange();
    /// Empty before the first change.
    static std::string LastScene() { return _sInst ? _sInst->_lastScene : ""; }
    static std::string ToScene() { return _sInst ? _sInst->_toScene : ""; }
    /// Start covering and uncovering the screen.
    static void FadeOut();
    static void FadeIn();
    /// The clean-up between two scenes.
    void Finalize();

    // Loading.

    /// Shows 0 percent, of the downloads that the caller expects.
    static void MinLoadingProgress(int dummy_total);
    static void MaxLoadingProgress();
    static void setProgText(Engine::Handle<Engine::Ui::Text> label);
    /// A spinner for short waits. It blocks nothing, and calls do not nest.
    static void OpenLightLoading();
    static void CloseLightLoading();

    /// Waits until every load has been delivered and no download follows, or a bundle has failed. For that,
    /// `use_retry_popup` offers to load the scene afresh, which ends the caller; if the player declines, or
    /// without the popup, the caller goes on and some objects are missing.
    static Routine WaitLoadingAsset(bool use_retry_popup);

    /// Starts a load as `BaseLoader` describes it; `cb` gets `no` back with the asset:
    ///
    ///     Main::LoadAssetBundle<Engine::Model>(bundle, path, 0, true, {this, [this](int, SceneObject&
    ///     object) {}}); Main::LoadAssetBundle<Engine::Sprite>(bundle, paths, ids, false, {this, [this](int
    ///     id, SpritePtr) {}});
    template <class TAsset, class TVal>
    static void LoadAssetBundle(std::string bundle, std::string path, TVal no, bool unload,
                                AssetBundles::LoadCallback<TAsset, TVal> cb) {
        if (_sInst)
            _sInst->start(_sInst->LoadAsset<TAsset>(std::move(bundle), std::move(path), std::move(no), unload,
                                                    std::move(cb)));
    }
    template <class TAsset, class TVal>
    static void LoadAssetBundle(std::string bundle, Names paths, std::vector<TVal> nos, bool unload,
                                AssetBundles::LoadCallback<TAsset, TVal> cb) {
        if (_sInst)
            _sInst->start(_sInst->LoadAsset<TAsset>(std::move(bundle), std::move(paths), std::move(nos),
                                                    unload, std::move(cb)));
    }
    template <class TAsset, class TVal>
    static void LoadAssetBundleBulk(Names bundles, Names paths, std::vector<TVal> nos, bool unload,
                                    AssetBundles::LoadCallback<TAsset, TVal> cb) {
        if (_sInst)
            _sInst->start(_sInst->LoadAssetBulk<TAsset>(std::move(bundles), std::move(paths), std::move(nos),
                                                        unload, std::move(cb)));
    }

    // Popups. A second request waits its turn, and one whose caller has gone is withdrawn.

    /// Shows `message`, or else the code's text, and ends when the alert has closed. The answers 0, 1 and 2
    /// (the back key) run the three callbacks.
    static Routine AlertPopup(int index, MessageCode code, Action yes_cb, Action no_cb, Action cancel_cb,
                              Dimmer _gray_scale = {}, std::optional<std::string> message = {});
    /// Answer 0 runs `guest_cb`, answer 1 `vesk_cb`.
    static Routine AlertPopupLogin(MessageCode code, Action vesk_cb, Action guest_cb,
                                   Dimmer _gray_scale = {});
    static Routine AlertPopupYesNo(MessageCode code, Action yes_cb, Action no_cb = {},
                                   Dimmer _gray_scale = {});
    static Routine AlertPopupYesReset(MessageCode code, Action yes_cb, Action reset_cb,
                                      Dimmer _gray_scale = {});
    static Routine AlertPopupYes(MessageCode code, Action yes_cb = {}, Dimmer _gray_scale = {});
    static Routine AlertPopupYesWithMessage(MessageCode code, Action yes_cb, Dimmer _gray_scale,
                                            std::string message);

    /// Asks whether to try again, and ends once answered. Only the form with a title uses the dimmer.
    static Routine ErrorPopup(MessageCode code, Action retry_cb, Action cancel_cb, Dimmer _gray_scale = {});
    static Routine ErrorPopup(std::string msg, Action retry_cb, Action cancel_cb, Dimmer _gray_scale = {});
    static Routine ErrorPopup(std::optional<std::string> title, std::string msg, Action retry_cb,
                              Action cancel_cb, Dimmer _gray_scale = {});
    /// The error popup itself.
    static Engine::Handle<Popup> GetPopup() { return _sInst ? _sInst->_popup : nullptr; }
    /// Whether either popup is on the screen: the back key is then its answer, and nobody else's.
    static bool isPopupOpen();

    // Pausing.

    static void UpdateCameraEnable(bool enable);

    // The opening movie. After `DestroyMovie` these do nothing.

    /// Of the movie's canvas. What is to show over it, such as a skip button, needs a higher order.
    static constexpr int kMovieOrder = 400;
    static void StartMovie();
    static void StopMovie();
    static void DestroyMovie();
    /// Adds to the handlers that were set before.
    static void SetMovieEndEvent(Action handler);
    /// False once it has been destroyed: it will never play or end.
    static bool hasMovie();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPause(bool paused) override;
    void onDestroy() override;

    Engine::Handle<Kavo::Common::UI::FadeCpn> _fadeCtrl;
    Engine::Handle<Engine::SceneObject> _pnlTipsTran;
    Engine::Handle<Engine::Ui::Text> _txtTips;
    Engine::Handle<Engine::Ui::Text> _txtLoadProg;
    Engine::Handle<Popup> _lightLoading;
    Engine::Handle<Popup> _popup;
    Engine::Handle<Popup> _alertPopup;
    /// By `ButtonSet`.
    std::vector<Engine::Handle<Engine::SceneObject>> _alertPopupBtns;
    /// In the alert: says in English what the fixed text about the network says.
    Engine::Handle<Engine::SceneObject> _noNetworkCaption;
    Engine::Handle<Device::VideoPlayer> _videoPlayer;

private:
    // For the layers below.
    Routine showErrorPopup(std::optional<std::string> title, std::string message, Action retry,
                           Action cancel) override;
    Routine showAlert(MessageCode code, std::optional<std::string> message) override;
    void resetLoadingBar() override { MinLoadingProgress(0); }
    void changeToTitle() override;
    void openLightLoading() override { OpenLightLoading(); }
    void closeLightLoading() override { CloseLightLoading(); }

    Routine startUp();
    Routine _Init();
    Routine loadData();
    /// After a failed load: the host may hold newer bundles by now. If it does not answer, the manifest
    /// stays.
    Routine refreshManifest();
    static Routine askToLoadAgain(Action retry);

    Routine _SceneChange(std::string scene, bool auto_fadein);
    Routine _ReSceneChange(bool auto_fadein);
    Routine _FadeOut();
    Routine _FadeIn();
    void showTip();

    Routine _WaitLoadingAsset(bool use_retry_popup);
    void showProgress(float fraction);

    Routine resume();

    static inline Engine::Size _deviceSize;

    bool _isInitEnd = false;
    float _loadingProg = 0;
    bool _isSceneChanging = false;
    /// The last change stopped at a load error; it ends with the asset wait's popup.
    bool _isSceneChangeFailed = false;
    int _loadCompleteWait = 0;
    std::string _lastScene;
    std::string _toScene;
    /// Real seconds at the last pause.
    double pauseTime = 0;
    PopupQueue _alertQueue;
    PopupQueue _errorQueue;
};

} // namespace Kavo::Pomu::App
