/*
 * Lists cameras, either from given paths or from the system's Video4Linux devices. Both ways end
 * in `fromSources`, where the position in the list decides which way a camera faces.
 */
#include "device/video/camera_device.h"

#include "device/video/capture_library.h"

#include <algorithm>
#include <filesystem>

extern "C" {
#include <libavdevice/avdevice.h>
}

namespace Device {
namespace {

bool hasVideoNode() {
    std::error_code ignored;
    // If the folder cannot be read, the error code leaves an empty range and the answer is no.
    return std::ranges::any_of(std::filesystem::directory_iterator("/dev", ignored), [](const auto& node) {
        return node.path().filename().string().starts_with("video");
    });
}

} // namespace

std::vector<CameraDevice> CameraDevice::fromSources(const std::vector<std::string>& sources) {
    std::vector<CameraDevice> cameras;
    for (const std::string& source : sources)
        cameras.push_back({.name = source, .isFrontFacing = !cameras.empty()});
    return cameras;
}

std::vector<CameraDevice> CameraDevice::ofSystem() {
    // Returns before the first use of the capture library, which is loaded only when needed.
    if (!hasVideoNode())
        return {};
    av_log_set_level(AV_LOG_FATAL);
    CaptureLibrary::registerAll();
    AVDeviceInfoList* list = nullptr;
    const int count = CaptureLibrary::listSources(nullptr, "v4l2", nullptr, &list);
    std::vector<std::string> nodes;
    // A negative count reports an error and skips the loop.
    for (int i = 0; i < count; ++i)
        nodes.emplace_back(list->devices[i]->device_name);
    CaptureLibrary::freeList(&list);
    // Sorted as text so that the facing does not depend on the order of discovery; video10 comes
    // before video2.
    std::ranges::sort(nodes);
    return fromSources(nodes);
}

} // namespace Device
