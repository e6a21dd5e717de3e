#include "device/network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Device {

bool Network::isReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // A sandbox may forbid the question; the first request will tell.
    bool up = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        up = up || (each->ifa_flags & IFF_UP);
    freeifaddrs(interfaces);
    return up;
}

} // namespace Device
