#pragma once

#include <string>
#include <vector>

namespace Device {

struct CameraDevice {
    /// One camera for each device node or video file. The first faces away from the player, the others
    /// towards them.
    static std::vector<CameraDevice> fromSources(const std::vector<std::string>& sources);
    /// The system's capture devices; there may be none.
    static std::vector<CameraDevice> ofSystem();

    std::string name; ///< The path of its node or file.
    bool isFrontFacing = false;
};

} // namespace Device
