#pragma once

#include "device/android.h"

namespace Kavo::Common::Utils {

enum class Feature { FEATURE_UNKNOWN, FEATURE_WIFI_DIRECT, FEATURE_BLUETOOTH, FEATURE_BLUETOOTH_LE };

struct FeatureExt {
    /// Android's name for the feature. Throws for a value outside the enumeration.
    static std::string Name(Feature feature);
};

/// Questions to Android. Each system service is kept from its first use on.
class DeviceUtil {
public:
    static std::string GetPlatformLetter();
    static std::string GetWifiAddress();
    static std::string GetBluetoothAddress();
    static bool HasSystemFeature(Feature feature);
    static bool IsMultipleAdvertisementSupported();

private:
    static Device::AndroidObjectPtr bluetoothAdapter();

    static inline Device::AndroidObjectPtr mWifiManager;
    static inline Device::AndroidObjectPtr mBluetoothManager;
    static inline Device::AndroidObjectPtr mPackageManager;
};

} // namespace Kavo::Common::Utils
