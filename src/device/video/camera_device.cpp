#include "device/video/camera_device.h"

#include <algorithm>

extern "C" {
#include <libavdevice/avdevice.h>
}

namespace Device {

std::vector<CameraDevice> CameraDevice::fromSources(const std::vector<std::string>& sources) {
    std::vector<CameraDevice> cameras;
    for (const std::string& source : sources)
        cameras.push_back({.name = source, .isFrontFacing = !cameras.empty()});
    return cameras;
}

std::vector<CameraDevice> CameraDevice::ofSystem() {
    av_log_set_level(AV_LOG_FATAL);
    avdevice_register_all();
    AVDeviceInfoList* list = nullptr;
    const int count = avdevice_list_input_sources(nullptr, "v4l2", nullptr, &list);
    std::vector<std::string> nodes;
    for (int i = 0; i < count; ++i)
        nodes.emplace_back(list->devices[i]->device_name);
    avdevice_free_list_devices(&list);
    std::ranges::sort(nodes);
    return fromSources(nodes);
}

} // namespace Device
