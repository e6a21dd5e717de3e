/*
 * Both answers come from a new `uname` call into a zeroed structure, so its fields are valid
 * strings even if it fails.
 */
#include "device/system_info.h"

#include <sys/utsname.h>

namespace Device {
namespace {

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string deviceModel() {
    return systemNames().machine;
}

std::string operatingSystem() {
    const utsname names = systemNames();
    return std::string(names.sysname) + " " + names.release;
}

} // namespace Device
