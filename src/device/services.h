#pragma once

#include "device/android.h"
#include "device/location.h"
#include "device/network.h"
#include "device/opener.h"
#include "device/recorders.h"
#include "device/reward_video.h"
#include "device/video/camera_device.h"

namespace Device {

/// The forms of the phone's services that are plugged in. As constructed it is the headless set: the opener
/// only records, the gallery is in the data folder and there is no camera. A test replaces the members that
/// it needs.
struct Services {
    /// The desktop's opener, `Pomu` in the user's pictures folder, and the cameras named or else the
    /// system's.
    static Services desktop(const std::vector<std::string>& cameraSources);
    static Services headless(const std::vector<std::string>& cameraSources);

    std::unique_ptr<Opener> opener = std::make_unique<Opener>();
    std::unique_ptr<AndroidBridge> android = std::make_unique<AndroidBridge>();
    std::unique_ptr<Network> network = std::make_unique<Network>();
    std::unique_ptr<Location> location = std::make_unique<Location>();
    std::vector<CameraDevice> cameras;
    std::unique_ptr<RewardVideo> rewardVideo = std::make_unique<RewardVideo>();
    PushClient push;
    AttributionClient attribution;
    InterstitialClient interstitial;
};

/// The set in use. Assign to it before the first scene loads: `services() = Services::desktop(cameras)`.
Services& services();

/// What a player does with the home button: the game is paused in the next frame, and resumed at once.
void sendToBackgroundAndBack();

} // namespace Device
