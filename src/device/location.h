#pragma once

namespace Device {

/// The location service. This form is a device without one.
class Location {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    struct Fix {
        float latitude = 0;
        float longitude = 0;
    };

    virtual ~Location() = default;

    virtual bool isEnabledByUser() const { return false; }
    virtual void start() {}
    virtual void stop() {}
    virtual Status status() const { return Status::Failed; }
    virtual Fix lastFix() const { return {}; }
};

} // namespace Device
