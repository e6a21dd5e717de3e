#pragma once

namespace Device {

class Network {
public:
    virtual ~Network() = default;

    /// Whether any network interface is up. Loopback counts, since the server may be on this machine.
    virtual bool isReachable() const;
};

} // namespace Device
