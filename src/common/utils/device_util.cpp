#include "common/utils/device_util.h"

#include "device/services.h"
#include "engine/core/application.h"

#include <algorithm>
#include <array>

namespace Kavo::Common::Utils {

using Device::AndroidObjectPtr;

namespace {

template <class Result>
Result ask(const AndroidObjectPtr& object, const std::string& method,
           const std::vector<std::string>& arguments = {}) {
    return std::get<Result>(object->call(method, arguments));
}

const AndroidObjectPtr& obtainOnce(AndroidObjectPtr& kept, const std::string& method,
                                   const std::vector<std::string>& arguments = {}) {
    if (!kept)
        kept = ask<AndroidObjectPtr>(Device::services().android->currentActivity(), method, arguments);
    return kept;
}

} // namespace

std::string FeatureExt::Name(Feature feature) {
    constexpr std::array kNames{"unknown", "wifi.direct", "bluetooth", "bluetooth_le"};
    return std::string("android.hardware.") + kNames.at(static_cast<std::size_t>(feature));
}

std::string DeviceUtil::GetPlatformLetter() {
    return {static_cast<char>(std::tolower(Engine::Application::kPlatform.front()))};
}

std::string DeviceUtil::GetWifiAddress() {
    obtainOnce(mWifiManager, "getSystemService", {"wifi"});
    return ask<std::string>(ask<AndroidObjectPtr>(mWifiManager, "getConnectionInfo"), "getMacAddress");
}

std::string DeviceUtil::GetBluetoothAddress() {
    return ask<std::string>(bluetoothAdapter(), "getAddress");
}

bool DeviceUtil::HasSystemFeature(Feature feature) {
    return ask<bool>(obtainOnce(mPackageManager, "getPackageManager"), "hasSystemFeature",
                     {FeatureExt::Name(feature)});
}

bool DeviceUtil::IsMultipleAdvertisementSupported() {
    constexpr std::array kQuestions{"isMultipleAdvertisementSupported", "isOffloadedFilteringSupported",
                                    "isOffloadedScanBatchingSupported"};
    return std::ranges::all_of(kQuestions,
                               [](const char* question) { return ask<bool>(bluetoothAdapter(), question); });
}

AndroidObjectPtr DeviceUtil::bluetoothAdapter() {
    return ask<AndroidObjectPtr>(obtainOnce(mBluetoothManager, "getSystemService", {"bluetooth"}),
                                 "getAdapter");
}

} // namespace Kavo::Common::Utils
