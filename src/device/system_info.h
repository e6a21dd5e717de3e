#pragma once

#include <string>

namespace Device {

/// Such as "x86_64".
std::string deviceModel();
/// The system's name and version, such as "Linux 6.1.0".
std::string operatingSystem();

} // namespace Device
